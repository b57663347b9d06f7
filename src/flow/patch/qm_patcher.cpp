#include "flow/patch/qm_patcher.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_safe_path.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_local_user_config_data.h"
#include "flow/qm_loading_tip.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_resources.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_string.h"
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
#include "runtime/base/hex.h"
#include "runtime/base/lzma.h"
#include "runtime/base/number_parse.h"
#include "runtime/base/text.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/assets/bundle_manifest.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/main_thread_dispatcher.h"
#include "runtime/engine/scene_queries.h"
#include "assets/qm_reset_stage.h"
#include "runtime/engine/thread_pool.h"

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

// Decoding is the slow part of a patch: it runs here, never on the frame thread, and never on
// the shared pool, whose pings must not wait behind it.
size_t WorkerCount() { return std::clamp<size_t>(std::thread::hardware_concurrency(), 2, 8); }

rt::ThreadPool& PatchWorkers() {
  static rt::ThreadPool pool(WorkerCount());
  return pool;
}

// The bundles of the manifest the bundle manager will open (a patched one once downloaded, else
// the packaged one), with the manifest bundle itself; none when no manifest can be read (the
// loader then stops at its own manifest check).
std::optional<std::set<std::string>> ManifestBundles() {
  const std::string path = QmAssetBundlesMgr::FilePathOf(QmAssetBundlesMgr::kManifestBundleName);
  if (path.empty() || !rt::FileExists(path)) return std::nullopt;
  auto bytes = rt::ReadAllBytes(path);
  auto entries = bytes ? rt::ReadBundle(rt::ByteSpan(bytes->data(), bytes->size())) : std::nullopt;
  if (!entries) return std::nullopt;
  for (const rt::BundleEntryView& entry : *entries) {
    if (rt::AssetKeyOf(entry.name) != rt::AssetKeyOf("AssetBundleManifest")) continue;
    auto manifest = rt::BundleManifest::Parse(
        std::string_view(reinterpret_cast<const char*>(entry.bytes.data()), entry.bytes.size()));
    if (!manifest) return std::nullopt;
    std::set<std::string> names(manifest->GetAllAssetBundles().begin(),
                                manifest->GetAllAssetBundles().end());
    names.insert(manifest->GetAllAssetBundlesWithVariant().begin(),
                 manifest->GetAllAssetBundlesWithVariant().end());
    names.insert(QmAssetBundlesMgr::kManifestBundleName);
    return names;
  }
  return std::nullopt;
}

// Files between their transfer and their write may hold this many declared bytes at once
// (always at least one file), so several large bundles never sit in memory together.
constexpr int64_t kBytesInHand = int64_t{512} << 20;

}  // namespace

// One worker job's answer: the refusal reason, empty for success.
struct QmPatcher::WorkAnswer {
  bool done = false;
  std::string why;
  std::function<void(const std::string&)> then;  // on the main thread, once done
};

// What the file routines of one download share; held by each of them, so a stopped routine
// never leaves a slot taken for the others.
struct QmPatcher::Pipeline {
  bool transferBusy = false;  // one transfer at a time
  bool boxBusy = false;       // one retry question at a time
  bool stop = false;          // the player chose to quit
  int inHand = 0;             // files past their transfer start and not yet finished
  int64_t bytesInHand = 0;
};

namespace {

// Frees a pipeline slot when the routine holding it ends in any way.
struct Slot {
  bool* flag = nullptr;
  Slot() = default;
  explicit Slot(bool* taken) : flag(taken) { *flag = true; }
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;
  void Release() {
    if (flag) *flag = false;
    flag = nullptr;
  }
  ~Slot() { Release(); }
};

}  // namespace

// ---- The instance ----

QmPatcher* QmPatcher::Instance() {
  if (QmPatcher* instance = m_Instance.Get()) return instance;
  return MakeOnNewObject("QmPatcher");
}

void QmPatcher::ResetForTests() {
  DestroyInstance();
  mVersionPath.clear();
  CDNAddress.clear();
  PatchFolderOverride.clear();
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmPatcher::ResetForTests", &QmPatcher::ResetForTests)

void QmPatcher::Awake() {
  if (!m_Instance) m_Instance = this;
  results_ = std::make_shared<rt::MainThreadDispatcher>();
  IsPatchStartCoroutine = false;
  QmAssetBundlesMgr::HybridDownloadingURL = PatchFolder();
}

void QmPatcher::Update() {
  if (results_) results_->DrainAll();
}

void QmPatcher::RunOnWorker(std::function<std::string()> work, std::shared_ptr<WorkAnswer> answer) {
  std::shared_ptr<rt::MainThreadDispatcher> results = results_;
  const bool submitted = results && PatchWorkers().Submit([results, answer, work = std::move(work)] {
    std::string why;
    try {
      why = work();
    } catch (const std::exception& e) {
      why = std::string("failed: ") + e.what();
    }
    results->Post([answer, why = std::move(why)] {
      answer->why = why;
      answer->done = true;
      if (answer->then) answer->then(answer->why);
    });
  });
  if (!submitted) {
    answer->why = "was not checked: the patch workers are shut down";
    answer->done = true;
    if (answer->then) answer->then(answer->why);
  }
}

void QmPatcher::OnDestroy() {
  if (results_) results_->Clear();
  ForgetIfInstance(this);
}

std::string QmPatcher::BaseUrl() {
  std::string base = CDNAddress;
  if (!base.empty() && base.back() != '/') base += '/';
  return base + std::string(QmBuildVersion::AssetFolderName()) + "/";
}

std::string QmPatcher::PatchFolder() {
  return PatchFolderOverride.empty() ? QmUtil::pathForDocuments() + "/" + kBundleFolderName
                                     : PatchFolderOverride;
}

size_t QmPatcher::DownloadCapFor(const PatchInfo& entry) {
  const int64_t length = std::clamp<int64_t>(entry.lzmaFileSize, 0, MaxBundleBytes);
  // Incompressible data grows by well under an eighth in LZMA, plus its header and end.
  return static_cast<size_t>(length + length / 8 + (int64_t{64} << 10));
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

rt::Routine QmPatcher::_Fetch(std::string url, size_t maxBody, bool* ok, std::string* body) {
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
  OVWWW::GetOptions options;
  options.maxBodyBytes = maxBody;
  options.traceBody = maxBody == 0;  // bundles are binary: their length is traced instead
  OVWWW::RequestGetMethod(this, url, options, [answer](bool success, const std::string& text) {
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

bool QmPatcher::IsClientFileName(const std::string& name) {
  static const char* const kOwn[] = {"android_id",          "orvik_identity.json", "preferences.json",
                                     "localpatch.json",     "localpatchversion.json",
                                     "patch.json",          "logs"};
  const std::string lower = rt::ToLowerInvariant(name);
  for (const char* own : kOwn)
    if (lower == own) return true;
  return lower == rt::ToLowerInvariant(kBundleFolderName);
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
    else if (IsClientFileName(info.FileName)) reason = "the name of one of the client's own files";
    else if (!QmUtil::PathInFolder(PatchFolder(), info.FileName, QmUtil::eNameRule::FileName, "patch file"))
      reason = "a file name outside the patch folder";
    else if (info.lzmaFileSize <= 0) reason = "no length";
    else if (info.lzmaFileSize > MaxBundleBytes)
      reason = "a length above the ceiling of " + std::to_string(MaxBundleBytes) + " bytes";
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
  QmLoadingTip::Set(QmString::Get(Ref_FreeBundleString::Loading_Download_Check).value_or(""));
  co_await rt::WaitForEndOfFrame{};
  rt::Routine index = _ReadIndex();
  co_await index;
  if (mVersionPath.empty() || lastFail_ != ePatchFailKind::None) {
    EnableDownLoad = false;
    co_return;
  }
  if (auto version = QmGlobalLocalDBMgr::Get().LoadWrapped(kLocalPatchVersion)) LocVersion = *version;
  // A recorded bundle that is gone or damaged (a download of an older client lay in the
  // documents folder itself) is fetched again, even when the folder is the same.
  bool missing = false;
  rt::Routine stored = _CheckStoredFiles(&missing);
  co_await stored;
  BuildLocPatchName();  // so the manifest the list is held to is the one that will be opened
  if (LocVersion != mVersionPath || isSwitch_High_Texture || missing) {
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

std::string QmPatcher::CheckStoredFile(const PatchInfo& entry, const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return "is missing";
  if (entry.lzmaFileSize > 0 && static_cast<int64_t>(size) != entry.lzmaFileSize)
    return "has " + std::to_string(size) + " bytes instead of " + std::to_string(entry.lzmaFileSize);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "cannot be read";
  rt::Hasher hasher(rt::HashAlgorithm::Sha256);
  std::vector<uint8_t> piece(size_t{1} << 20);
  for (size_t got; (got = std::fread(piece.data(), 1, piece.size(), file)) > 0;)
    hasher.Update(rt::ByteSpan(piece.data(), got));
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return "cannot be read";
  const rt::Bytes digest = hasher.Final();
  return rt::ToHexLower(digest) == entry.SHA256 ? std::string() : "does not match its digest";
}

rt::Routine QmPatcher::_CheckStoredFiles(bool* missing) {
  // A record that was there and could not be used names nothing: the list is read again.
  *missing = !ReadLocalRecord();
  const int64_t build = VersionNumber(std::string(QmBuildVersion::AOSBuildNumber()));
  struct Check {
    std::string name, path;
    std::shared_ptr<WorkAnswer> answer;
  };
  std::vector<Check> checks;
  for (const PatchInfo& info : LocPatchInfo) {
    auto number = rt::ParseInt64(info.Version);
    if (number && *number <= build) continue;  // never opened: the packaged copy is newer
    Check check{info.FileName, PatchFolder() + "/" + info.FileName, std::make_shared<WorkAnswer>()};
    if (QmGlobalLocalDBMgr::Get().SetAside(check.path) || !rt::FileExists(check.path)) {
      rt::Debug::Log("QmPatcher: the recorded bundle " + info.FileName +
                     " is not in the patch folder; it is fetched again");
      *missing = true;
      continue;
    }
    RunOnWorker([info, path = check.path] { return CheckStoredFile(info, path); }, check.answer);
    checks.push_back(std::move(check));
  }
  for (const Check& check : checks) {
    std::shared_ptr<WorkAnswer> answer = check.answer;
    rt::WaitUntil done{[answer] { return answer->done; }};
    co_await done;
    if (answer->why.empty()) continue;
    ++damaged_;
    *missing = true;
    rt::DeleteFile(check.path);
    rt::Debug::LogWarning("QmPatcher: the downloaded bundle " + check.name + " " + answer->why +
                          "; it is removed and fetched again");
  }
}

rt::Routine QmPatcher::_ReadIndex() {
  const std::string url = BaseUrl() + IndexName() + ".index?ts=" +
                          std::to_string(static_cast<int64_t>(std::llround(
                              QmTimeSystem::UtcNow().ToUnixTimeMilliseconds() / 1000.0)));
  bool ok = false;
  std::string body;
  rt::Routine fetch = _Fetch(url, 0, &ok, &body);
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
  rt::Routine fetch = _Fetch(url, 0, &ok, &body);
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
  // Only bundles the manifest lists are downloaded; another name is left out with a line.
  FtpPatchInfo.clear();
  const auto listed = ManifestBundles();
  for (PatchInfo& info : *list) {
    if (listed && !listed->count(info.FileName)) {
      rt::Debug::LogWarning("QmPatcher: the list names " + info.FileName +
                            ", which is not a bundle of the manifest; it is not downloaded");
      continue;
    }
    FtpPatchInfo.push_back(std::move(info));
  }
  EnableDownLoad = true;
}

bool QmPatcher::ReadLocalRecord() {
  LocPatchInfo.clear();
  QmGlobalLocalDBMgr& store = QmGlobalLocalDBMgr::Get();
  const std::string path = store.PathOf(kLocalPatch);
  // A folder in its place is named and moved aside as a damaged record is; the next save
  // writes the record again.
  if (store.SetAside(path)) return false;
  if (!rt::FileExists(path)) return true;
  auto text = rt::ReadAllText(path);
  std::string why;
  auto list = text ? ParseList(*text, &why) : std::nullopt;
  if (!list) {
    // The downloaded files it named are fetched again; the damaged record is kept aside.
    store.KeepAside(path, why.empty() ? "unreadable" : why);
    return false;
  }
  LocPatchInfo = std::move(*list);
  return true;
}

std::shared_ptr<QmPatcher::WorkAnswer> QmPatcher::SaveLocalRecord(bool withVersion) {
  // Written on a worker (each write waits for its disk), in the order asked: a later record is
  // never overwritten by an earlier one that was slower.
  struct Writes {
    std::mutex lock;
    uint64_t asked = 0, written = 0;
  };
  static Writes writes;
  QmGlobalLocalDBMgr& store = QmGlobalLocalDBMgr::Get();
  const uint64_t order = ++writes.asked;
  const std::string recordPath = store.PathOf(kLocalPatch);
  std::string record = WriteList(LocPatchInfo);
  std::string versionPath, version;
  if (withVersion) {
    versionPath = store.PathOf(kLocalPatchVersion);
    OVDictionaryPtr wrapper = std::make_shared<OVDictionary>();
    wrapper->Set("userInfoDB_json", OVValue(LocVersion));
    version = OVJson::Write(OVValue(wrapper)).value_or("{}");
  }
  auto answer = std::make_shared<WorkAnswer>();
  answer->then = [](const std::string& why) {
    if (!why.empty()) rt::Debug::LogError("QmPatcher: the patch record was not saved: " + why);
  };
  RunOnWorker(
      [order, recordPath, record = std::move(record), versionPath, version = std::move(version)] {
        std::lock_guard<std::mutex> guard(writes.lock);
        if (order < writes.written) return std::string();
        writes.written = order;
        if (rt::FileError error = rt::WriteAllText(recordPath, record)) return error.message;
        // The version names a complete patch only once its record is on disk.
        if (!versionPath.empty())
          if (rt::FileError error = rt::WriteAllText(versionPath, version)) return error.message;
        return std::string();
      },
      answer);
  return answer;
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
    // What is not a file there (a folder) would refuse every write of the download.
    QmGlobalLocalDBMgr::Get().SetAside(path);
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
  // The bundle folder is made by the first write; until then its nearest existing parent holds
  // the space it will use.
  std::filesystem::path folder = PatchFolder();
  while (folder.has_parent_path() && folder != folder.parent_path() &&
         !std::filesystem::exists(folder, error))
    folder = folder.parent_path();
  const auto space = std::filesystem::space(folder, error);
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
    auto pipe = std::make_shared<Pipeline>();
    const int maxInHand = static_cast<int>(WorkerCount()) + 1;
    std::vector<rt::RoutineHandle> files;
    // Transfers follow one another; each file's decode and write go on while the next one
    // arrives, as many at once as there are workers.
    for (const PatchInfo& entry : list) {
      const int64_t bytes = std::min(entry.lzmaFileSize, MaxBundleBytes);
      rt::WaitUntil room{[pipe, bytes, maxInHand] {
        return pipe->stop || (!pipe->transferBusy && pipe->inHand < maxInHand &&
                              (pipe->inHand == 0 || pipe->bytesInHand + bytes <= kBytesInHand));
      }};
      co_await room;
      if (pipe->stop) break;
      files.push_back(StartRoutine(_DownloadFile(entry, pipe)));
    }
    for (const rt::RoutineHandle& file : files) {
      rt::RoutineHandle waited = file;
      co_await waited;
    }
    if (pipe->stop) co_return;
    LocVersion = mVersionPath;
    std::shared_ptr<WorkAnswer> saved = SaveLocalRecord(true);
    rt::WaitUntil written{[saved] { return saved->done; }};
    co_await written;
    DownFileinfolist.clear();
    FtpPatchInfo.clear();
    // The record just written is the list in hand (read back, it took the frame 2 ms); only
    // where it could not be written is the one on disk what counts.
    if (!saved->why.empty()) ReadLocalRecord();
    BuildLocPatchName();
  }
  rt::GC::Collect();
  IsPatchStartCoroutine = false;
}

std::string QmPatcher::VerifyAndWrite(const PatchInfo& entry, rt::ByteSpan compressed) {
  auto path = QmUtil::PathInFolder(PatchFolder(), entry.FileName, QmUtil::eNameRule::FileName,
                                   "patch file");
  if (!path) return "has an unsafe name";
  return VerifyAndWriteAt(entry, compressed, *path);
}

std::string QmPatcher::VerifyAndWriteAt(const PatchInfo& entry, rt::ByteSpan compressed,
                                        const std::string& path) {
  if (compressed.empty()) return "arrived empty";
  if (entry.lzmaFileSize <= 0 || entry.lzmaFileSize > MaxBundleBytes)
    return "has a length outside 1.." + std::to_string(MaxBundleBytes);
  rt::LzmaDecodeLimits limits;
  limits.maxOutput = static_cast<uint64_t>(entry.lzmaFileSize);
  std::string error;
  auto decoded = rt::LzmaAloneDecode(compressed, limits, &error);
  if (!decoded) return "does not decompress (" + error + ")";
  if (static_cast<int64_t>(decoded->size()) != entry.lzmaFileSize) return "has the wrong length";
  // One pass over the decoded bytes in memory, before anything reaches the disk.
  if (rt::Sha256Hex(*decoded) != entry.SHA256) return "does not match its digest";
  if (rt::FileError failure = rt::WriteAllBytes(path, decoded->data(), decoded->size()))
    return "was not written: " + failure.message;
  return {};
}

rt::Routine QmPatcher::_DownloadFile(PatchInfo entry, std::shared_ptr<Pipeline> pipe) {
  const std::string url = BaseUrl() + mVersionPath + entry.FileName + ".lzma";
  const auto path = QmUtil::PathInFolder(PatchFolder(), entry.FileName, QmUtil::eNameRule::FileName,
                                         "patch file");
  const int64_t bytes = std::min(entry.lzmaFileSize, MaxBundleBytes);
  ++pipe->inHand;
  pipe->bytesInHand += bytes;
  // Counted out however this routine ends.
  struct InHand {
    std::shared_ptr<Pipeline> pipe;
    int64_t bytes;
    ~InHand() {
      --pipe->inHand;
      pipe->bytesInHand -= bytes;
    }
  } inHand{pipe, bytes};
  QmLoadingTip::Set(QmString::Get(Ref_FreeBundleString::Loading_Download).value_or(""));
  for (int tries = 1; !pipe->stop; ++tries) {
    rt::WaitUntil transferFree{[pipe] { return pipe->stop || !pipe->transferBusy; }};
    co_await transferFree;
    if (pipe->stop) co_return;
    Slot transfer(&pipe->transferBusy);
    fCurDownprogress = 0;
    bool ok = false;
    std::string body;
    rt::Routine fetch = _Fetch(url, DownloadCapFor(entry), &ok, &body);
    co_await fetch;
    transfer.Release();
    std::string why;
    if (ok && !path) {
      why = "has an unsafe name";
    } else if (ok) {
      fCurDownprogress = 1;
      auto answer = std::make_shared<WorkAnswer>();
      auto compressed = std::make_shared<std::string>(std::move(body));
      RunOnWorker(
          [entry, compressed, target = *path] {
            return VerifyAndWriteAt(
                entry,
                rt::ByteSpan(reinterpret_cast<const uint8_t*>(compressed->data()), compressed->size()),
                target);
          },
          answer);
      rt::WaitUntil verified{[answer] { return answer->done; }};
      co_await verified;
      why = answer->why;
      if (why.empty()) {
        auto same = std::find_if(LocPatchInfo.begin(), LocPatchInfo.end(),
                                 [&](const PatchInfo& l) { return l.FileName == entry.FileName; });
        if (same == LocPatchInfo.end()) LocPatchInfo.push_back(entry);
        else *same = entry;
        ++downSuccessCount;
        ++fDownCompleteCount;
        if (++patchSaveCount > LocalPatchSaveCount - 1) {
          patchSaveCount = 0;
          SaveLocalRecord(false);
        }
        co_return;
      }
      if (why.find("No space") != std::string::npos) {
        pipe->stop = true;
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
    rt::WaitUntil boxFree{[pipe] { return pipe->stop || !pipe->boxBusy; }};
    co_await boxFree;
    if (pipe->stop) co_return;
    Slot question(&pipe->boxBusy);
    auto box = QmString::MsgBox(Ref_FreeBundleString::Patch_Failed_Network);
    while (BoxOpen(box)) co_await rt::NextFrame{};
    if ((box && box->Answer() != QmMsgBoxAnswer::OkYes) || tries >= kTries) {
      if (tries >= kTries)
        rt::Debug::LogError(rt::Format("QmPatcher: {0} failed {1} times; the patch stops", {entry.FileName, tries}));
      pipe->stop = true;
      QmUtil::ApplicationQuit();
      co_return;
    }
    question.Release();
    rt::WaitForSeconds spacing{RetryDelaySeconds(tries)};
    co_await spacing;
  }
}
