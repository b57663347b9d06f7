#include "flow/managers/qm_global_local_db_mgr.h"

#include <filesystem>
#include <memory>

#include "context/option/cd_game_option.h"
#include "context/trade/qm_trade_local_files.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_resources.h"
#include "network/qm_network.h"
#include "platform/ov_json.h"
#include "runtime/base/file_io.h"
#include "runtime/base/hash.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/preferences.h"

namespace {

std::unique_ptr<QmGlobalLocalDBMgr>& Instance() {
  static std::unique_ptr<QmGlobalLocalDBMgr> instance;
  return instance;
}

std::string Wrap(const std::string& json) {
  OVDictionaryPtr wrapper = std::make_shared<OVDictionary>();
  wrapper->Set("userInfoDB_json", OVValue(json));
  return OVJson::Write(OVValue(wrapper)).value_or("{}");
}

std::optional<std::string> Unwrap(const std::string& text) {
  OVDictionaryPtr wrapper = OVJson::JsonToDictionary(text);
  if (!wrapper) return std::nullopt;
  const OVValue* inner = wrapper->Find("userInfoDB_json");
  if (!inner || !inner->AsString()) return std::nullopt;
  return *inner->AsString();
}

std::string DigestOf(const std::string& text) {
  return rt::Sha256Hex(rt::ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The store's object: the engine tells it of pauses, the quit and its own end.
class QmGlobalLocalDBMgrSaver : public rt::Component {
 public:
  bool detached = false;
  void OnApplicationPause(bool) override {
    if (!detached && Instance()) Instance()->SaveAtPause();
  }
  void OnApplicationQuit() override { SaveOnce(); }
  void OnDestroy() override { SaveOnce(); }

 private:
  // The quit writes, and the end of the object after a quit writes nothing more.
  void SaveOnce() {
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
    Instance().reset(new QmGlobalLocalDBMgr());
    // Creating the store reads the options, so the first run is known before anything saves.
    QmLocalOptionStore::Get().LoadOption();
  }
  return *Instance();
}

void QmGlobalLocalDBMgr::ResetForTests() {
  if (QmGlobalLocalDBMgrSaver* saver = Saver().Get()) {
    saver->detached = true;
    rt::Object::DestroyImmediate(saver->GetGameObject());
  }
  Saver() = {};
  Instance().reset();
}

void QmGlobalLocalDBMgr::AttachToEngine() {
  if (Saver() || !rt::Engine::Current()) return;
  rt::GameObject* object = rt::GameObject::Create("QmGlobalLocalDBMgr");
  if (!object) return;
  rt::Object::DontDestroyOnLoad(object);
  Saver() = object->AddComponent<QmGlobalLocalDBMgrSaver>();
}

void QmGlobalLocalDBMgr::SaveAtPause() {
  SaveOption();
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) return;
  SaveConfig();  // writes only what LoadConfig read
  if (invites_) SaveInviteInfo();
  if (KeywordLocalInfo::IsMarketLoaded()) KeywordLocalInfo::SaveMarket();
  if (KeywordLocalInfo::IsRequestLoaded()) KeywordLocalInfo::SaveRequest();
}

void QmGlobalLocalDBMgr::SaveAtQuit() {
  SaveAtPause();
  rt::PlayerPrefs::Save();
}

std::string QmGlobalLocalDBMgr::PathOf(const std::string& fileName) const {
  return QmUtil::pathForDocumentsFile(fileName);
}

std::string QmGlobalLocalDBMgr::KeepAside(const std::string& path, const std::string& why) {
  std::error_code error;
  std::string target;
  for (int n = 1; n < 1000; ++n) {
    target = path + ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(target, error)) break;
  }
  std::filesystem::rename(path, target, error);
  if (error) {
    rt::Debug::LogError("QmGlobalLocalDBMgr: " + path + " does not read (" + why +
                        ") and could not be moved aside: " + error.message());
    return {};
  }
  corrupt_.push_back(target);
  rt::Debug::LogWarning("QmGlobalLocalDBMgr: " + path + " does not read (" + why + "), kept as " +
                        target);
  if (QmNetwork::Kind == eQmNetworkKind::Orvik)
    QmUtil::Fabric_Exception("QmGlobalLocalDBMgr corrupt file", path + ": " + why, 2);
  if (reporter_) reporter_(target);
  return target;
}

std::optional<std::string> QmGlobalLocalDBMgr::LoadWrapped(const std::string& fileName) {
  const std::string path = PathOf(fileName);
  if (!rt::FileExists(path)) return std::nullopt;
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
  if (json && OVJson::JsonToDictionary(*json)) {
    userDbJson_ = *json;
  } else {
    if (json) KeepAside(PathOf(FILE_USERDATA), "the user records are not an object");
    userDbJson_ = "{\"Datas\":{}}";
  }
  isLoadedConfig_ = true;
}

bool QmGlobalLocalDBMgr::SaveConfig() {
  if (!isLoadedConfig_) return false;
  return SaveWrapped(FILE_USERDATA, userDbJson_);
}

// ---- Records ----

std::map<std::string, std::map<std::string, int64_t>>& QmGlobalLocalDBMgr::InviteInfos() {
  if (invites_) return *invites_;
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
    if (!list) continue;
    for (const auto& [friendId, time] : *list) {
      if (const int64_t* wide = time.AsInt64()) (*invites_)[player][friendId] = *wide;
      else if (const int32_t* narrow = time.AsInt32()) (*invites_)[player][friendId] = *narrow;
    }
  }
  return *invites_;
}

bool QmGlobalLocalDBMgr::SaveInviteInfo() {
  OVDictionaryPtr players = std::make_shared<OVDictionary>();
  for (const auto& [player, friends] : InviteInfos()) {
    OVDictionaryPtr list = std::make_shared<OVDictionary>();
    for (const auto& [friendId, time] : friends) list->Set(friendId, OVValue(time));
    players->Set(player, OVValue(list));
  }
  return SaveWrapped(FILE_INVITEINFO, OVJson::Write(OVValue(players)).value_or("{}"));
}

void QmGlobalLocalDBMgr::InstallTradeLocalFiles() {
  QmTradeLocalFiles::Load = [](const std::string& name) { return Get().LoadWrapped(name); };
  QmTradeLocalFiles::Save = [](const std::string& name, const std::string& json) { return Get().SaveWrapped(name, json); };
  QmTradeLocalFiles::WriteDebugLog = [](const std::string& line) { rt::Debug::Log(line); };
  QmTradeLocalFiles::Unreadable = [](const std::string& name, const std::string& why) {
    Get().KeepAside(Get().PathOf(name), why);
  };
}

// ---- Blocked words ----

// One file: "sha256:<digest of the list>" on the first line, then the list. A file replaced
// atomically is either the old list or the new one, and a list that does not match its digest
// is never used.
std::optional<std::string> QmGlobalLocalDBMgr::LoadNGWords() {
  const std::string path = PathOf(FILE_NGWORD);
  if (!rt::FileExists(path)) return std::nullopt;
  auto text = rt::ReadAllText(path);
  const size_t lineEnd = text ? text->find('\n') : std::string::npos;
  if (!text || lineEnd == std::string::npos || text->compare(0, 7, "sha256:") != 0 ||
      text->substr(7, lineEnd - 7) != DigestOf(text->substr(lineEnd + 1))) {
    KeepAside(path, "the word list does not match its digest");
    return std::nullopt;
  }
  return text->substr(lineEnd + 1);
}

bool QmGlobalLocalDBMgr::SaveNGWords(const std::string& words) {
  const std::string path = PathOf(FILE_NGWORD);
  if (rt::FileError error = rt::WriteAllText(path, "sha256:" + DigestOf(words) + "\n" + words)) {
    rt::Debug::LogError("QmGlobalLocalDBMgr: " + path + " " + error.message);
    return false;
  }
  // Read back: only a list that reads as written counts as saved.
  return LoadNGWords() == std::optional<std::string>(words);
}

void QmGlobalLocalDBMgr::DeleteNGWords() { rt::DeleteFile(PathOf(FILE_NGWORD)); }

// ---- Debug-log option ----

std::vector<std::string> QmGlobalLocalDBMgr::LoadDebugLogOption() {
#if QM_DEVELOPMENT_BUILD
  const std::string path = PathOf(DebugLogOptionFileName);
  if (!rt::FileExists(path)) return {};
  auto text = rt::ReadAllText(path);
  OVDictionaryPtr record = text ? OVJson::JsonToDictionary(*text) : nullptr;
  const OVValue* list = record ? record->Find("Channels") : nullptr;
  if (!list || !list->AsList()) {
    KeepAside(path, "not a debug-log option record");
    return {};
  }
  std::vector<std::string> channels;
  for (const OVValue& name : *list->AsList())
    if (name.AsString()) channels.push_back(*name.AsString());
  return channels;
#else
  return {};
#endif
}

bool QmGlobalLocalDBMgr::SaveDebugLogOption(const std::vector<std::string>& channels) {
#if QM_DEVELOPMENT_BUILD
  OVListPtr list = std::make_shared<OVList>();
  for (const auto& name : channels) list->push_back(OVValue(name));
  OVDictionaryPtr record = std::make_shared<OVDictionary>();
  record->Set("Channels", OVValue(list));
  return !rt::WriteAllText(PathOf(DebugLogOptionFileName),
                           OVJson::Write(OVValue(record)).value_or("{}"));
#else
  (void)channels;
  return false;
#endif
}
