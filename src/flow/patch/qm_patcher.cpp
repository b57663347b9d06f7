#include "flow/patch/qm_patcher.h"

#include <cmath>
#include <filesystem>
#include <algorithm>
#include <memory>
#include <optional>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_safe_path.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_local_user_config_data.h"
#include "flow/qm_flow_loading.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_resources.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/framework/qm_string.h"
#include "network/qm_build_version.h"
#include "network/qm_server_constants.h"
#include "network/qm_time_system.h"
#include "platform/ov_json.h"
#include "platform/ov_application.h"
#include "platform/ov_configuration.h"
#include "platform/ov_www.h"
#include "runtime/base/file_io.h"
#include "runtime/base/format.h"
#include "runtime/base/hash.h"
#include "runtime/base/lzma.h"
#include "runtime/base/number_parse.h"
#include "runtime/base/text.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_queries.h"
#include "assets/qm_reset_stage.h"

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_FreeBundleString;
using Quenmar::Network::QmBuildVersion;

namespace {

constexpr const char* kLocalPatch = "LocalPatch.json";
constexpr const char* kLocalPatchVersion = "LocalPatchVersion.json";

int64_t VersionNumber(const std::string& text) {
  auto value = rt::ParseInt64(text);
  return value ? *value : 0;
}

bool IsHexDigest(const std::string& text) {
  if (text.size() != 64) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string StripLzma(std::string name) {
  for (size_t at; (at = name.find(".lzma")) != std::string::npos;) name.erase(at, 5);
  return name;
}

std::string Text(const OVDictionaryPtr& record, const char* key) {
  const OVValue* value = record->Find(key);
  return value && value->AsString() ? *value->AsString() : std::string();
}

bool BoxOpen(const std::shared_ptr<QmMsgBox>& box) { return box && !box->IsClosed(); }

}  // namespace

// ---- The instance ----

QmPatcher* QmPatcher::Instance() {
  if (m_Instance) return m_Instance;
  rt::GameObject* go = rt::GameObject::Create("QmPatcher");
  if (!go) return nullptr;
  rt::Object::DontDestroyOnLoad(go);
  return go->AddComponent<QmPatcher>();
}

void QmPatcher::ResetForTests() {
  if (m_Instance) rt::Object::DestroyImmediate(m_Instance->GetGameObject());
  m_Instance = nullptr;
  mVersionPath.clear();
  CDNAddress.clear();
  PatchFolderOverride.clear();
  QmAssetBundlesMgr::IsExistBundle = nullptr;
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmPatcher::ResetForTests", &QmPatcher::ResetForTests)

void QmPatcher::Awake() {
  if (!m_Instance) m_Instance = this;
  IsPatchStartCoroutine = false;
  QmAssetBundlesMgr::HybridDownloadingURL = PatchFolder();
  QmAssetBundlesMgr::IsExistBundle = [](const std::string& name) {
    return m_Instance && m_Instance->IsExistBundle(name);
  };
}

void QmPatcher::OnDestroy() {
  if (m_Instance == this) {
    m_Instance = nullptr;
    QmAssetBundlesMgr::IsExistBundle = nullptr;
  }
}

std::string QmPatcher::BaseUrl() {
  std::string base = CDNAddress;
  if (!base.empty() && base.back() != '/') base += '/';
  return base + std::string(QmBuildVersion::AssetFolderName()) + "/";
}

std::string QmPatcher::PatchFolder() {
  return PatchFolderOverride.empty() ? QmUtil::pathForDocuments() : PatchFolderOverride;
}

std::string QmPatcher::PatchVersionNum() {
  std::string text = mVersionPath;
  for (const char* cut : {"Patch_", "/"})
    for (size_t at; (at = text.find(cut)) != std::string::npos;) text.erase(at, std::string(cut).size());
  return text;
}

void QmPatcher::Fail(ePatchFailKind kind, const std::string& why) {
  lastFail_ = kind;
  rt::Debug::LogWarning(rt::Format("QmPatcher: failure {0}: {1}", {static_cast<int32_t>(kind), why}));
  QmUtil::Fabric_Exception("QmPatcher", why, 2);
}

// ---- Transfers ----

rt::Routine QmPatcher::_Fetch(std::string url, bool* ok, std::string* body) {
  *ok = false;
  if (std::string refusal = OVTransportPolicy::RefusalReason(url); !refusal.empty()) {
    *body = refusal;
    co_return;
  }
  // The answer may come after this routine was stopped: it writes to shared state only.
  struct Answer {
    bool done = false, success = false;
    std::string text;
  };
  auto answer = std::make_shared<Answer>();
  OVWWW::RequestGetMethod(this, url, [answer](bool success, const std::string& text) {
    answer->success = success;
    answer->text = text;
    answer->done = true;
  });
  while (!answer->done) co_await rt::NextFrame{};
  *ok = answer->success;
  *body = std::move(answer->text);
}

// ---- Lists ----

bool QmPatcher::IsBareBundleName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.')) return false;
  return true;
}

std::optional<std::vector<PatchInfo>> QmPatcher::ParseList(const std::string& text, std::string* why) {
  auto wrapper = QmLocalUserConfigData::FromJson(text);
  OVListPtr entries = wrapper ? OVJson::JsonToList(wrapper->userInfoDB_json) : nullptr;
  if (!entries) {
    if (why) *why = "not a patch list";
    return std::nullopt;
  }
  std::vector<PatchInfo> list;
  for (const OVValue& value : *entries) {
    OVDictionaryPtr record = value.AsDictionary();
    if (!record) continue;
    PatchInfo info;
    info.Version = Text(record, "Version");
    info.FileName = StripLzma(Text(record, "FileName"));
    info.ABMD5 = Text(record, "ABMD5");
    info.LzmaMD5 = Text(record, "LzmaMD5");
    info.SHA256 = rt::ToLowerInvariant(Text(record, "SHA256"));
    if (const OVValue* size = record->Find("lzmaFileSize")) {
      if (const int64_t* wide = size->AsInt64()) info.lzmaFileSize = *wide;
      else if (const int32_t* narrow = size->AsInt32()) info.lzmaFileSize = *narrow;
    }
    if (const OVValue* size = record->Find("FileSize")) {
      if (const double* d = size->AsDouble()) info.FileSize = static_cast<float>(*d);
      else if (const float* f = size->AsFloat()) info.FileSize = *f;
      else if (const int32_t* i = size->AsInt32()) info.FileSize = static_cast<float>(*i);
    }
    std::string reason;
    if (!IsBareBundleName(info.FileName)) reason = "an unsafe file name";
    else if (!QmUtil::PathInFolder(PatchFolder(), info.FileName, QmUtil::eNameRule::FileName, "patch file"))
      reason = "a file name outside the patch folder";
    else if (info.lzmaFileSize <= 0) reason = "no length";
    else if (!IsHexDigest(info.SHA256)) reason = "no SHA-256 digest";
    if (!reason.empty()) {
      if (why) *why = "entry \"" + info.FileName + "\" has " + reason;
      return std::nullopt;
    }
    list.push_back(std::move(info));
  }
  return Normalise(std::move(list));
}

std::string QmPatcher::WriteList(const std::vector<PatchInfo>& list) {
  OVListPtr entries = std::make_shared<OVList>();
  for (const PatchInfo& info : list) {
    OVDictionaryPtr record = std::make_shared<OVDictionary>();
    record->Set("Version", OVValue(info.Version));
    record->Set("FileName", OVValue(info.FileName));
    record->Set("ABMD5", OVValue(info.ABMD5));
    record->Set("LzmaMD5", OVValue(info.LzmaMD5));
    record->Set("SHA256", OVValue(info.SHA256));
    record->Set("lzmaFileSize", OVValue(info.lzmaFileSize));
    record->Set("FileSize", OVValue(static_cast<double>(info.FileSize)));
    entries->push_back(OVValue(record));
  }
  return QmLocalUserConfigData{OVJson::Write(OVValue(entries)).value_or("[]")}.ToJson();
}

std::vector<PatchInfo> QmPatcher::Normalise(std::vector<PatchInfo> list) {
  std::vector<PatchInfo> kept;
  for (PatchInfo& info : list) {
    if (info.FileName.empty()) continue;
    info.FileName = StripLzma(info.FileName);
    auto same = std::find_if(kept.begin(), kept.end(),
                             [&](const PatchInfo& k) { return k.FileName == info.FileName; });
    if (same == kept.end()) {
      kept.push_back(std::move(info));
    } else if (VersionNumber(info.Version) > VersionNumber(same->Version)) {
      *same = std::move(info);
    }
  }
  return kept;
}

// ---- The check ----

rt::Routine QmPatcher::PatchCheck() {
  lastFail_ = ePatchFailKind::None;
  EnableDownLoad = false;
  QmFlowLoading::Get().SetTip(QmString::Get(Ref_FreeBundleString::Loading_Download_Check).value_or(""));
  co_await rt::WaitForEndOfFrame{};
  rt::Routine index = _ReadIndex();
  co_await index;
  if (mVersionPath.empty() || lastFail_ != ePatchFailKind::None) {
    EnableDownLoad = false;
    co_return;
  }
  if (auto version = QmGlobalLocalDBMgr::Get().LoadWrapped(kLocalPatchVersion)) LocVersion = *version;
  if (LocVersion != mVersionPath || isSwitch_High_Texture) {
    rt::Routine list = _ReadList();
    co_await list;
    if (EnableDownLoad) DownloadDecision();
    isSwitch_High_Texture = false;
  } else {
    EnableDownLoad = true;
  }
  // The downloaded-name set follows the record after every check, whether or not anything is
  // to be downloaded, so a bundle never opens from a stale packaged copy.
  ReadLocalRecord();
  BuildLocPatchName();
}

std::string QmPatcher::IndexName() {
  std::shared_ptr<const OVConfiguration> config = OVApplication::configuration();
  const std::string version = config ? config->appVersion().value_or("") : "";
  switch (rt::Application::Platform()) {
    case rt::RuntimePlatform::IPhonePlayer:
    case rt::RuntimePlatform::OSXEditor:
    case rt::RuntimePlatform::OSXPlayer:
      return "ios." + version;
    default:
      return "android." + version;
  }
}

rt::Routine QmPatcher::_ReadIndex() {
  const std::string url = BaseUrl() + IndexName() + ".index?ts=" +
                          std::to_string(static_cast<int64_t>(std::llround(
                              QmTimeSystem::UtcNow().ToUnixTimeMilliseconds() / 1000.0)));
  bool ok = false;
  std::string body;
  rt::Routine fetch = _Fetch(url, &ok, &body);
  co_await fetch;
  if (!ok) {
    Fail(ePatchFailKind::CDNIndexFileDownLoad, "index " + url + ": " + body);
    co_return;
  }
  // One folder name per index; line ends of either kind and spaces around it are dropped.
  std::string folder;
  for (const std::string& line : rt::Split(body, '\n')) {
    std::string trimmed = rt::Trim(line);
    if (!trimmed.empty()) {
      folder = trimmed;
      break;
    }
  }
  if (!folder.empty() && !IsBareBundleName(rt::ToLowerInvariant(folder))) {
    Fail(ePatchFailKind::CDNIndexFileRead, "the index names an unsafe folder");
    co_return;
  }
  mVersionPath = folder + "/";
}

rt::Routine QmPatcher::_ReadList() {
  FtpPatchInfo.clear();
  const std::string url = BaseUrl() + mVersionPath + "Patch.json";
  bool ok = false;
  std::string body;
  rt::Routine fetch = _Fetch(url, &ok, &body);
  co_await fetch;
  if (!ok) {
    EnableDownLoad = false;
    Fail(ePatchFailKind::CDNPatchXmlDownload, "list " + url + ": " + body);
    co_return;
  }
  fCurDownprogress = 1;
  std::string why;
  auto list = ParseList(body, &why);
  if (!list) {
    // A list that cannot be trusted blocks the start-up until a retry reads a good one.
    EnableDownLoad = false;
    Fail(ePatchFailKind::CDNPatchXmlRead, "QmPatcher.LoadPatchVersionInfo [ " + why + " ]");
    co_return;
  }
  FtpPatchInfo = std::move(*list);
  EnableDownLoad = true;
}

void QmPatcher::ReadLocalRecord() {
  LocPatchInfo.clear();
  QmGlobalLocalDBMgr& store = QmGlobalLocalDBMgr::Get();
  const std::string path = store.PathOf(kLocalPatch);
  if (!rt::FileExists(path)) return;
  auto text = rt::ReadAllText(path);
  std::string why;
  auto list = text ? ParseList(*text, &why) : std::nullopt;
  if (!list) {
    // The downloaded files it named are fetched again; the damaged record is kept aside.
    store.KeepAside(path, why.empty() ? "unreadable" : why);
    return;
  }
  LocPatchInfo = std::move(*list);
}

void QmPatcher::SaveLocalRecord() {
  QmGlobalLocalDBMgr& store = QmGlobalLocalDBMgr::Get();
  if (rt::FileError error = rt::WriteAllText(store.PathOf(kLocalPatch), WriteList(LocPatchInfo)))
    rt::Debug::LogError("QmPatcher: the patch record was not saved: " + error.message);
}

void QmPatcher::BuildLocPatchName() {
  LocPatchName.clear();
  const int64_t build = VersionNumber(std::string(QmBuildVersion::AOSBuildNumber()));
  for (const PatchInfo& info : LocPatchInfo) {
    auto number = rt::ParseInt64(info.Version);
    if (number && *number <= build) continue;
    // Only a file that is really there is opened from the patch folder.
    if (!rt::FileExists(PatchFolder() + "/" + info.FileName)) continue;
    LocPatchName.insert(info.FileName);
  }
}

void QmPatcher::DownloadDecision() {
  TotalFileSize = 0;
  nDownNeedFileCount = fDownCompleteCount = downSuccessCount = 0;
  DownFileinfolist.clear();
  ReadLocalRecord();
  const int64_t build = VersionNumber(std::string(QmBuildVersion::AOSBuildNumber()));
  const bool high = QmAssetBundlesMgr::Quality == eBundleQuality::High;
  for (const PatchInfo& info : FtpPatchInfo) {
    auto number = rt::ParseInt64(info.Version);
    if (number && *number <= build) continue;
    const bool isHigh = info.FileName.find(".high") != std::string::npos;
    const bool isLow = info.FileName.find(".low") != std::string::npos;
    if ((isHigh && !high) || (isLow && high)) continue;
    auto local = std::find_if(LocPatchInfo.begin(), LocPatchInfo.end(),
                              [&](const PatchInfo& l) { return l.FileName == info.FileName; });
    const std::string path = PatchFolder() + "/" + info.FileName;
    std::error_code ignored;
    bool need = local == LocPatchInfo.end() || local->Version != info.Version ||
                local->SHA256 != info.SHA256 || !rt::FileExists(path);
    if (!need && static_cast<int64_t>(std::filesystem::file_size(path, ignored)) != info.lzmaFileSize)
      need = true;
    if (!need) continue;
    DownFileinfolist.push_back(info);
    TotalFileSize += info.FileSize;
  }
  nDownNeedFileCount = static_cast<int>(DownFileinfolist.size());
}

rt::Routine QmPatcher::ShowDownloadPatchSize() {
  while (true) {
    auto box = QmString::MsgBox(Ref_FreeBundleString::Game_Update, {},
                                {rt::Format("{0:0.00} MB", {TotalFileSize})});
    while (BoxOpen(box)) co_await rt::NextFrame{};
    if (!box || box->Answer() == QmMsgBoxAnswer::OkYes) co_return;
    // Declining the download leaves nothing to play with: quit.
    QmUtil::ApplicationQuit();
    co_return;
  }
}

bool QmPatcher::CheckDiskSpace() const {
  std::error_code error;
  const auto space = std::filesystem::space(PatchFolder(), error);
  if (error) return false;
  const int64_t freeMb = static_cast<int64_t>(space.available / 1048576);
  const int spare = QmServerConstants::Get() ? QmServerConstants::Get()->DEVICE_SPARE_DISC() : 100;
  return freeMb >= spare + static_cast<int64_t>(std::ceil(TotalFileSize));
}

// ---- The download ----

void QmPatcher::PatchDownStart() {
  IsPatchStartCoroutine = true;
  StartRoutine(_Download());
}

bool QmPatcher::IsDownLoading() {
  if (IsPatchStartCoroutine) return true;
  bDownLoading = fDownCompleteCount != nDownNeedFileCount;
  return bDownLoading;
}

float QmPatcher::OverallProgress() const {
  if (nDownNeedFileCount <= 0) return 1;
  if (bDownLoading && fCurDownprogress < 1)
    return static_cast<float>(fDownCompleteCount) / nDownNeedFileCount + fCurDownprogress / fFilePercentage;
  return static_cast<float>(downSuccessCount) / nDownNeedFileCount;
}

rt::Routine QmPatcher::_Download() {
  IsPatchStartCoroutine = true;
  if (!DownFileinfolist.empty()) {
    fFilePercentage = static_cast<float>(nDownNeedFileCount);
    bDownLoading = true;
    const std::vector<PatchInfo> list = DownFileinfolist;
    for (const PatchInfo& entry : list) {
      rt::Routine file = _DownloadFile(entry);
      co_await file;
      if (++patchSaveCount > LocalPatchSaveCount - 1) {
        patchSaveCount = 0;
        SaveLocalRecord();
      }
    }
    LocVersion = mVersionPath;
    SaveLocalRecord();
    QmGlobalLocalDBMgr::Get().SaveWrapped(kLocalPatchVersion, LocVersion);
    DownFileinfolist.clear();
    FtpPatchInfo.clear();
    ReadLocalRecord();
    BuildLocPatchName();
  }
  rt::GC::Collect();
  IsPatchStartCoroutine = false;
}

std::string QmPatcher::VerifyAndWrite(const PatchInfo& entry, rt::ByteSpan compressed) {
  if (compressed.empty()) return "arrived empty";
  rt::LzmaDecodeLimits limits;
  limits.maxOutput = static_cast<uint64_t>(entry.lzmaFileSize);
  auto decoded = rt::LzmaAloneDecode(compressed, limits);
  if (!decoded) return "does not decompress";
  if (static_cast<int64_t>(decoded->size()) != entry.lzmaFileSize) return "has the wrong length";
  // One pass over the decoded bytes in memory, before anything reaches the disk.
  if (rt::Sha256Hex(*decoded) != entry.SHA256) return "does not match its digest";
  auto path = QmUtil::PathInFolder(PatchFolder(), entry.FileName, QmUtil::eNameRule::FileName,
                                   "patch file");
  if (!path) return "has an unsafe name";
  if (rt::FileError error = rt::WriteAllBytes(*path, decoded->data(), decoded->size()))
    return "was not written: " + error.message;
  return {};
}

rt::Routine QmPatcher::_DownloadFile(PatchInfo entry) {
  const std::string url = BaseUrl() + mVersionPath + entry.FileName + ".lzma";
  QmFlowLoading::Get().SetTip(QmString::Get(Ref_FreeBundleString::Loading_Download).value_or(""));
  while (true) {
    fCurDownprogress = 0;
    bool ok = false;
    std::string body;
    rt::Routine fetch = _Fetch(url, &ok, &body);
    co_await fetch;
    std::string why;
    if (ok) {
      fCurDownprogress = 1;
      why = VerifyAndWrite(entry, rt::ByteSpan(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
      if (why.empty()) {
        auto same = std::find_if(LocPatchInfo.begin(), LocPatchInfo.end(),
                                 [&](const PatchInfo& l) { return l.FileName == entry.FileName; });
        if (same == LocPatchInfo.end()) LocPatchInfo.push_back(entry);
        else *same = entry;
        ++downSuccessCount;
        ++fDownCompleteCount;
        co_return;
      }
      if (why.find("No space") != std::string::npos) {
        auto box = QmString::MsgBox(Ref_FreeBundleString::NOT_ENOUGH_STORAGE);
        while (BoxOpen(box)) co_await rt::NextFrame{};
        QmUtil::ApplicationQuit();
        co_return;
      }
      ++refused_;
    } else {
      why = "did not arrive: " + body;
    }
    rt::Debug::LogWarning("QmPatcher: " + entry.FileName + " " + why);
    QmUtil::Fabric_Exception("QmPatcher.DownloadFile", entry.FileName + " " + why, 2);
    auto box = QmString::MsgBox(Ref_FreeBundleString::Patch_Failed_Network);
    while (BoxOpen(box)) co_await rt::NextFrame{};
    if (box && box->Answer() != QmMsgBoxAnswer::OkYes) {
      QmUtil::ApplicationQuit();
      co_return;
    }
  }
}
