/*
 * Keeps the client's local files: options, user records, invitations, blocked words and the
 * development diagnostics. Record files pass through LoadWrapped and SaveWrapped, which put the
 * JSON inside a wrapper record; content that does not read is moved to a ".corrupt-<n>" name and
 * the caller starts empty. The store is created by the first Get, which also loads the options.
 * Once AttachToEngine has run, a component in the engine triggers the saves at pause, quit and
 * destruction. User records and invitations are saved at a pause only after they were loaded.
 */
#include "flow/managers/qm_global_local_db_mgr.h"

#include <filesystem>
#include <memory>
#include <string_view>

#include "context/option/cd_game_option.h"
#include "context/commerce/qm_trade_local_files.h"
#include "flow/managers/qm_aes_util.h"
#include "flow/managers/qm_enum_tables.h"
#include "flow/managers/qm_local_user_config_data.h"
#include "foundation/debug/qm_debug.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_resources.h"
#include "network/qm_network.h"
#include "platform/ov_json.h"
#include "runtime/base/file_io.h"
#include "runtime/base/format.h"
#include "runtime/base/hash.h"
#include "runtime/engine/application.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/preferences.h"
#include "assets/qm_reset_stage.h"

namespace {

// Holds the store in a function-local static; it stays null until Get runs, so the saver can test
// for a store without creating one.
std::unique_ptr<QmGlobalLocalDBMgr>& Instance() {
  static std::unique_ptr<QmGlobalLocalDBMgr> instance;
  return instance;
}

std::string Wrap(const std::string& json) { return QmLocalUserConfigData{json}.ToJson(); }

// None means the text is not a wrapper; the inner JSON is not checked here but by each caller.
std::optional<std::string> Unwrap(const std::string& text) {
  auto wrapper = QmLocalUserConfigData::FromJson(text);
  if (!wrapper) return std::nullopt;
  return wrapper->userInfoDB_json;
}

// The store's object: the engine tells it of pauses, the quit and its own end.
class QmGlobalLocalDBMgrSaver : public rt::Component {
 public:
  // Set by ResetForTests before it destroys the object, so that OnDestroy does not write the store
  // being thrown away.
  bool detached = false;
  // The argument is ignored, so a call for a resume saves just as one for a pause does.
  void OnApplicationPause(bool) override {
    if (!detached && Instance()) Instance()->SaveAtPause();
  }
  void OnApplicationQuit() override { SaveOnce(); }
  void OnDestroy() override { SaveOnce(); }

 private:
  // The quit writes, and the end of the object after a quit writes nothing more.
  void SaveOnce() {
    // saved_ covers only the quit and the destruction; pauses may save any number of times before
    // them.
    if (detached || saved_ || !Instance()) return;
    saved_ = true;
    Instance()->SaveAtQuit();
  }
  bool saved_ = false;
};

rt::Ref<QmGlobalLocalDBMgrSaver>& Saver() {
  static rt::Ref<QmGlobalLocalDBMgrSaver> saver;
  return saver;
}

}  // namespace

QmGlobalLocalDBMgr& QmGlobalLocalDBMgr::Get() {
  if (!Instance()) {
    // The instance is in place before the options load, so a call to Get from there finds it
    // instead of making another.
    Instance().reset(new QmGlobalLocalDBMgr());
    // Creating the store reads the options, so the first run is known before anything saves.
    QmLocalOptionStore::Get().LoadOption();
  }
  return *Instance();
}

void QmGlobalLocalDBMgr::ResetForTests() {
  if (QmGlobalLocalDBMgrSaver* saver = Saver().Get()) {
    // The order matters: destroying the object runs OnDestroy, which would save if detached were
    // not yet set.
    saver->detached = true;
    rt::Object::DestroyImmediate(saver->GetGameObject());
  }
  Saver() = {};
  Instance().reset();
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmGlobalLocalDBMgr::ResetForTests", &QmGlobalLocalDBMgr::ResetForTests)

void QmGlobalLocalDBMgr::AttachToEngine() {
  // A repeated call does nothing while the saver lives. Without an engine no saver is made, and
  // the store then writes only when its save methods are called.
  if (Saver() || !rt::Engine::Current()) return;
  rt::GameObject* object = rt::GameObject::Create("QmGlobalLocalDBMgr");
  if (!object) return;
  rt::Object::DontDestroyOnLoad(object);
  Saver() = object->AddComponent<QmGlobalLocalDBMgrSaver>();
}

void QmGlobalLocalDBMgr::SaveAtPause() {
  // Options are written for every network kind; the local records below are written only when the
  // kind is not the live one.
  SaveOption();
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) return;
  SaveConfig();  // writes only what LoadConfig read
  // SaveInviteInfo would load the file if it had not been read yet, so this test spares a
  // pointless read and write.
  if (invites_) SaveInviteInfo();
  if (KeywordLocalInfo::IsMarketLoaded()) KeywordLocalInfo::SaveMarket();
  if (KeywordLocalInfo::IsRequestLoaded()) KeywordLocalInfo::SaveRequest();
}

void QmGlobalLocalDBMgr::SaveAtQuit() {
  // Quitting writes the same files as a pause and then flushes the engine's preferences too.
  SaveAtPause();
  rt::PlayerPrefs::Save();
}

std::string QmGlobalLocalDBMgr::PathOf(const std::string& fileName) const {
  return QmUtil::pathForDocumentsFile(fileName);
}

namespace {
// The first free "<path>.corrupt-<n>".
std::string AsideName(const std::string& path) {
  // Takes the error_code form of exists, so a failed check does not throw. With "x.corrupt-1"
  // present, the name given is "x.corrupt-2".
  std::error_code error;
  std::string target;
  for (int n = 1; n < 1000; ++n) {
    target = path + ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(target, error)) break;
  }
  return target;
}
}  // namespace

void QmGlobalLocalDBMgr::KeptAside(const std::string& what, const std::string& why, const std::string& target) {
  // Reached only after the move or the copy has succeeded, so corrupt_ and the reporter name files
  // that were really written.
  corrupt_.push_back(target);
  rt::Debug::LogWarning("QmGlobalLocalDBMgr: " + what + " does not read (" + why + "), kept as " + target);
  // The crash service hears of it only under the live network kind; the log and the reporter hear
  // of it under each kind.
  if (QmNetwork::Kind == eQmNetworkKind::Orvik)
    QmUtil::Fabric_Exception("QmGlobalLocalDBMgr corrupt file", what + ": " + why, 2);
  if (reporter_) reporter_(target);
}

std::string QmGlobalLocalDBMgr::KeepAside(const std::string& path, const std::string& why) {
  std::error_code error;
  const std::string target = AsideName(path);
  std::filesystem::rename(path, target, error);
  // When the rename fails the file stays where it was, and neither corrupt_ nor the reporter
  // learns of it. The empty result tells the caller.
  if (error) {
    rt::Debug::LogError("QmGlobalLocalDBMgr: " + path + " does not read (" + why +
                        ") and could not be moved aside: " + error.message());
    return {};
  }
  KeptAside(path, why, target);
  return target;
}

// The result says that something other than a regular file was at the path, not that it was moved.
// LoadWrapped therefore gives none in both cases and does not try to read it.
bool QmGlobalLocalDBMgr::SetAside(const std::string& path) {
  if (!rt::IsNotAFile(path)) return false;
  KeepAside(path, "not a regular file");
  return true;
}

// A missing file gives none quietly; one that cannot be read or has no wrapper is moved aside
// first. Callers see the same empty result and start from nothing.
std::optional<std::string> QmGlobalLocalDBMgr::LoadWrapped(const std::string& fileName) {
  const std::string path = PathOf(fileName);
  if (SetAside(path) || !rt::FileExists(path)) return std::nullopt;
  rt::FileError error;
  auto text = rt::ReadAllText(path, &error);
  if (!text) {
    KeepAside(path, error.message);
    return std::nullopt;
  }
  auto inner = Unwrap(*text);
  if (!inner) {
    KeepAside(path, "not a record wrapper");
    return std::nullopt;
  }
  return inner;
}

bool QmGlobalLocalDBMgr::SaveWrapped(const std::string& fileName, const std::string& json) {
  const std::string path = PathOf(fileName);
  // The error converts to true on failure, so the branch is the failed write.
  if (rt::FileError error = rt::WriteAllText(path, Wrap(json))) {
    rt::Debug::LogError("SaveJson ERROR : " + path + " " + error.message);
    return false;
  }
  return true;
}

// ---- Options ----

CDGameOption& QmGlobalLocalDBMgr::Option() { return QmLocalOptionStore::Get().GameOption(); }

bool QmGlobalLocalDBMgr::SaveOption() {
  if (QmLocalOptionStore::Get().SaveOption()) return true;
  rt::Debug::Log("SAVE OPTION : " + QmLocalOptionStore::Get().FilePath());
  return false;
}

// ---- Local user records ----

void QmGlobalLocalDBMgr::LoadConfig() {
  auto json = LoadWrapped(FILE_USERDATA);
  std::vector<QmSetAsideUser> setAside;
  if (!json || !localUsers_.FromJson(*json, &setAside)) {
    // Without json, LoadWrapped has already dealt with the file, so it is moved here only when the
    // wrapper was fine and the records inside were not.
    if (json) KeepAside(PathOf(FILE_USERDATA), "the user records are not a user store");
    // Drops whatever was held or partly read, so the store starts without users.
    localUsers_.Clear();
  }
  // A user that does not read is kept alone, in a store file of its own; the others play on.
  const std::string path = PathOf(FILE_USERDATA);
  for (const QmSetAsideUser& user : setAside) {
    // The name is searched anew for each user, and the copy just written takes its number: two
    // unreadable users go to ".corrupt-1" and ".corrupt-2". The main file itself is not moved.
    const std::string target = AsideName(path);
    const std::string what = "the local user " + user.userid + " of " + path;
    // Writing the ID as a JSON value adds the quotes and escapes, so an ID that holds a quote mark
    // still makes a valid key.
    const std::string key = OVJson::Write(OVValue(user.userid)).value_or("\"\"");
    // The user 7 is kept as {"Datas":{"7":...}} in the usual wrapper, the user's own JSON
    // unchanged.
    if (rt::FileError error = rt::WriteAllText(target, Wrap("{\"Datas\":{" + key + ":" + user.json + "}}"))) {
      rt::Debug::LogError("QmGlobalLocalDBMgr: " + what + " does not read (" + user.why +
                          ") and could not be kept: " + error.message);
      continue;
    }
    KeptAside(what, user.why, target);
  }
  // Set even when there was no file, so that a new player's records can be saved.
  isLoadedConfig_ = true;
}

bool QmGlobalLocalDBMgr::SaveConfig() {
  // Before LoadConfig has run, the memory says nothing about the file, and saving would replace
  // the stored users with an empty set.
  if (!isLoadedConfig_) return false;
  auto json = localUsers_.ToJson();
  return json && SaveWrapped(FILE_USERDATA, *json);
}

std::string QmGlobalLocalDBMgr::UserDBJson() const { return localUsers_.ToJson().value_or(""); }

// ---- Records ----

std::map<std::string, std::map<std::string, int64_t>>& QmGlobalLocalDBMgr::InviteInfos() {
  if (invites_) return *invites_;
  // The map exists before the file is read, so after a failure below it stays empty and later
  // calls return it without reading again.
  invites_.emplace();
  auto json = LoadWrapped(FILE_INVITEINFO);
  if (!json) return *invites_;
  OVDictionaryPtr players = OVJson::JsonToDictionary(*json);
  if (!players) {
    KeepAside(PathOf(FILE_INVITEINFO), "the invitations are not an object");
    return *invites_;
  }
  for (const auto& [player, friends] : *players) {
    OVDictionaryPtr list = friends.AsDictionary();
    // A player whose value is not an object is left out; the others still load.
    if (!list) continue;
    for (const auto& [friendId, time] : *list) {
      // The parser may hand a number over as 64 or 32 bits. Both end up as int64_t, and a value of
      // another type is skipped.
      if (const int64_t* wide = time.AsInt64()) (*invites_)[player][friendId] = *wide;
      else if (const int32_t* narrow = time.AsInt32()) (*invites_)[player][friendId] = *narrow;
    }
  }
  return *invites_;
}

bool QmGlobalLocalDBMgr::SaveInviteInfo() {
  OVDictionaryPtr players = std::make_shared<OVDictionary>();
  // InviteInfos reads the file first if that has not happened, so a save without an earlier load
  // keeps the stored invitations.
  for (const auto& [player, friends] : InviteInfos()) {
    OVDictionaryPtr list = std::make_shared<OVDictionary>();
    for (const auto& [friendId, time] : friends) list->Set(friendId, OVValue(time));
    players->Set(player, OVValue(list));
  }
  return SaveWrapped(FILE_INVITEINFO, OVJson::Write(OVValue(players)).value_or("{}"));
}

namespace {
// The trade contexts' local files over the store's wrapped-file layer and its local log.
class StoreTradeLocalFiles final : public IQmTradeLocalFiles {
 public:
  std::optional<std::string> Load(const std::string& name) override { return QmGlobalLocalDBMgr::Get().LoadWrapped(name); }
  bool Save(const std::string& name, const std::string& json) override {
    return QmGlobalLocalDBMgr::Get().SaveWrapped(name, json);
  }
  void WriteDebugLog(const std::string& line) override { QmGlobalLocalDBMgr::Get().WriteXmlLog(line); }
  // For content whose wrapper was fine but which the trade context could not use; the file is
  // moved aside like the store's own.
  void Unreadable(const std::string& name, const std::string& why) override {
    QmGlobalLocalDBMgr& store = QmGlobalLocalDBMgr::Get();
    store.KeepAside(store.PathOf(name), why);
  }
};
}  // namespace

// The installed object holds no pointer to the store but asks Get on each call, so it keeps
// working after the store is reset and made again.
void QmGlobalLocalDBMgr::InstallTradeLocalFiles() { TradeLocalFilesSeam().Install(std::make_shared<StoreTradeLocalFiles>()); }

// ---- Blocked words ----

// The list is public: one file, "sha256:<digest of the list>" on the first line, then the list,
// on every platform and without any key. A file replaced atomically is either the old list or
// the new one, and a list that does not match its digest is never used. A cache of the older
// form (the list encrypted under the settings' pass phrase, plain on iOS) is read once and
// written again in this form.
namespace {
constexpr std::string_view kDigestMark = "sha256:";
std::string DigestOf(std::string_view text) { return rt::Sha256Hex(text); }
}  // namespace

std::optional<std::string> QmGlobalLocalDBMgr::LoadNGWords() {
  const std::string path = PathOf(FILE_NGWORD);
  if (!rt::FileExists(path)) return std::nullopt;
  auto text = rt::ReadAllText(path);
  if (!text) {
    KeepAside(path, "the word list does not read");
    return std::nullopt;
  }
  // Base64 has no colon, so an encrypted cache of the older form cannot be mistaken for this one.
  if (text->starts_with(kDigestMark)) {
    const size_t lineEnd = text->find('\n');
    const std::string_view all(*text);
    // The mark is 7 characters long, so the digest runs from position 7 to the first newline, and
    // all after it, further newlines included, is the list. The npos test must come first, because
    // npos + 1 wraps to 0.
    if (lineEnd == std::string::npos ||
        all.substr(kDigestMark.size(), lineEnd - kDigestMark.size()) != DigestOf(all.substr(lineEnd + 1))) {
      KeepAside(path, "the word list does not match its digest");
      return std::nullopt;
    }
    return text->substr(lineEnd + 1);
  }
  // An empty file also comes this way: it gives an empty list on each platform and is then
  // rewritten with a digest.
  auto words = rt::Application::Platform() == rt::RuntimePlatform::IPhonePlayer ? text : QmAESUtil::Decrypt(*text);
  if (!words) {
    // Tells a missing pass phrase from a wrong key or damaged text, since Decrypt gives none for
    // each of them.
    KeepAside(path, QmAESUtil::PassPhrase().empty() ? "the older word list needs the settings' pass phrase"
                                                      : "the older word list does not decrypt");
    return std::nullopt;
  }
  // A failed rewrite costs only the conversion; the words just read are still returned.
  if (!SaveNGWords(*words)) rt::Debug::LogWarning("QmGlobalLocalDBMgr: the older word list was read but not written again");
  return words;
}

bool QmGlobalLocalDBMgr::SaveNGWords(const std::string& words) {
  const std::string path = PathOf(FILE_NGWORD);
  // LoadNGWords and this method call each other. The read-back meets the new mark and takes the
  // digest branch, which does not save, so the calls end there.
  if (rt::FileError error = rt::WriteAllText(path, std::string(kDigestMark) + DigestOf(words) + "\n" + words)) {
    rt::Debug::LogError("QmGlobalLocalDBMgr: " + path + " " + error.message);
    return false;
  }
  // Read back: only a list that reads as written counts as saved.
  return LoadNGWords() == std::optional<std::string>(words);
}

void QmGlobalLocalDBMgr::DeleteNGWords() { rt::DeleteFile(PathOf(FILE_NGWORD)); }

// ---- Development builds: the debug-log option file and the local log ----

void QmGlobalLocalDBMgr::LoadDebugLogOption() {
#if QM_DEVELOPMENT_BUILD
  const std::string path = QmUtil::pathForDocumentsFile(DebugLogOptionFileName);
  if (!rt::FileExists(path)) {
    rt::Debug::LogWarning("QmGlobalLocalDBMgr.LoadDebugLogOption.File not exist");
    return;
  }
  auto text = rt::ReadAllText(path);
  auto option = text ? QmDebugLogOption::FromJson(*text) : std::nullopt;
  // A file that does not read or parse leaves both masks as they were.
  if (!option) return;
  auto apply = [](const std::vector<std::string>& names, const char* label) {
    uint64_t mask = 0;
    for (const std::string& name : names) {
      // An unknown name gives 0 and so adds no bit. The log line shows the flag found, not the
      // name in the file, which makes a misspelt name visible.
      const eQmDebug flag = QmEnum::eQmDebug_GetValue(name);
      mask |= static_cast<uint64_t>(flag);
      rt::Debug::LogWarning(rt::Format("QmGlobalLocalDBMgr.LoadDebugLogOption.{0} = {1}",
                                       {label, QmEnum::eQmDebug_GetName(flag).value_or("0")}));
    }
    return static_cast<eQmDebug>(mask);
  };
  QmDebug::SetBaseDrawMask(static_cast<eQmDebug>(0));
  QmDebug::SetForceDrawMask(static_cast<eQmDebug>(0));
  QmDebug::SetBaseDrawMask(apply(option->BaseDrawMask, "BaseMask"));
  QmDebug::SetForceDrawMask(apply(option->ForceDrawMask, "ForceMask"));
#endif
}

bool QmGlobalLocalDBMgr::SaveDebugLogOption() {
#if QM_DEVELOPMENT_BUILD
  QmDebugLogOption option;
  const uint64_t base = static_cast<uint64_t>(QmDebug::BaseDrawMask());
  const uint64_t force = static_cast<uint64_t>(QmDebug::ForceDrawMask());
  for (const rt::EnumMember& m : rt::EnumInfoOf<eQmDebug>().Members()) {
    const uint64_t bits = static_cast<uint64_t>(m.value);
    // A zero member would pass both tests below for every mask, so it is left out.
    if (bits == 0) continue;
    // All bits of a member must be set: with a base mask of 5, a member of value 4 is listed and
    // one of value 6 is not.
    if ((base & bits) == bits) option.BaseDrawMask.push_back(m.name);
    if ((force & bits) == bits) option.ForceDrawMask.push_back(m.name);
  }
  const std::string path = QmUtil::pathForDocumentsFile(DebugLogOptionFileName);
  if (rt::FileError error = rt::WriteAllText(path, option.ToJson())) {
    rt::Debug::LogError("SaveJson ERROR : " + error.message);
    return false;
  }
  return true;
#else
  return false;
#endif
}

void QmGlobalLocalDBMgr::WriteXmlLog(const std::string& log) {
#if QM_DEVELOPMENT_BUILD
  // The whole list is written again for each line, so a call costs more the longer the run has
  // logged.
  m_LogList.m_LogList.push_back(log);
  SaveXmlLog();
#else
  (void)log;
#endif
}

bool QmGlobalLocalDBMgr::SaveXmlLog() {
#if QM_DEVELOPMENT_BUILD
  if (rt::FileError error = rt::WriteAllText(PathOf(FILE_WriteXmlLog), m_LogList.ToJson())) {
    rt::Debug::LogError("SaveJson ERROR : " + error.message);
    return false;
  }
  return true;
#else
  return false;
#endif
}

void QmGlobalLocalDBMgr::SavePacketDebugXml(const std::string&, const std::string&, const std::string&) {}
void QmGlobalLocalDBMgr::SaveExceptionXml(const std::string&, const std::string&, const std::string&) {}
