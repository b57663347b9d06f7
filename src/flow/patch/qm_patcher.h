#pragma once
// QmPatcher: brings the asset bundles up to date from the content-delivery server. It reads the
// index (the current patch folder), compares the folder's patch list with the record of what
// this device has downloaded, downloads the missing files (LZMA, one transfer at a time), checks
// each decoded file against the list's length and SHA-256 digest before it is written or
// recorded, and answers the bundle manager which bundles to open from the downloaded copy.
//
// Downloaded bundles live in a folder of their own under the documents folder, never beside the
// client's own files; a list naming one of those files is refused. Each transfer's body cap and
// the decoder's output limit come from the entry's length, which may not pass MaxBundleBytes.
// Decoding, checking and writing run on the patcher's workers while frames go on, several files
// at once; at each check the recorded files are hashed on the workers too, and a damaged or
// missing one is fetched again.
//
// The content server's address and transport are settings: https, or plain http only where the
// platform configuration allows plain transport. Every file name of a list must be a bare
// bundle name ([a-z0-9_.], no "..") whose resolved path stays inside the patch folder; a list
// with any entry that is not safe, has no digest or no length is refused whole. A refused or
// unreadable index or list leaves EnableDownLoad false: the version check then asks to retry or
// quit. A file that fails its checks is neither written nor recorded, so the packaged copy stays
// in use, and the player is asked to retry or quit. Either is tried kTries times, spaced; after
// the last failure any answer quits. A folder (or anything but a file) where the record or a
// bundle belongs is moved aside as a damaged file is.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "foundation/util/qm_singleton_instance.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

namespace rt {
class MainThreadDispatcher;
}

struct PatchInfo {
  std::string Version;
  std::string FileName;
  std::string ABMD5;
  std::string LzmaMD5;
  std::string SHA256;  // of the decoded bundle, lower-case hex
  int64_t lzmaFileSize = 0;
  float FileSize = 0;
};

enum class ePatchFailKind : int32_t {
  None = 0,
  CDNIndexFileDownLoad = 10,
  CDNIndexFileRead = 11,
  CDNPatchXmlDownload = 20,
  CDNPatchXmlRead = 21,
  LzmaFileDownload = 30,
  LzmaDecompress = 31,
  PatchFileWrite = 40,
  PatchInfo_ReSetting1 = 50,
  PatchInfo_ReSetting2 = 51,
  AssetBundleManifestObjectIsNull = 60,
  CustomBytesDownLoad = 70,
};

class QmPatcher : public rt::Component, public QmSingletonInstance<QmPatcher> {
 public:
  static QmPatcher* Instance();
  static void ResetForTests();

  // ---- Settings ----
  // Base of the content server, e.g. "https://cdn.example/" (the build's asset folder and "/"
  // follow); and the index's name: "android.<app version>", or "ios.<app version>" on iOS and
  // macOS, with the version the platform client is configured with (the desktop client stands
  // in for the Android one).
  static inline std::string CDNAddress;
  static std::string IndexName();
  static std::string BaseUrl();
  // The folder downloaded bundles live in: "PatchBundles" under the documents folder by default
  // (the record stays in the documents folder).
  static constexpr const char* kBundleFolderName = "PatchBundles";
  static std::string PatchFolder();
  static inline std::string PatchFolderOverride;
  // The ceiling on an entry's decoded length, and so on what a download may decode to.
  static constexpr int64_t kDefaultMaxBundleBytes = int64_t{256} << 20;
  static inline int64_t MaxBundleBytes = kDefaultMaxBundleBytes;
  // The answer body cap of one file's transfer: its decoded length plus what LZMA can add.
  static size_t DownloadCapFor(const PatchInfo& entry);

  // A refused index, list or bundle is tried this often in all, the player asked each time; the
  // next try waits RetryDelaySeconds(tries so far) of game time (1 s, then 2 s).
  static constexpr int kTries = 3;
  static float RetryDelaySeconds(int failedTries) { return static_cast<float>(1 << std::max(failedTries - 1, 0)); }

  static inline std::string mVersionPath;
  static std::string PatchVersionNum();

  rt::Routine PatchCheck();
  bool EnableDownLoad = false;
  int DownLoadFileCount() const { return static_cast<int>(DownFileinfolist.size()); }
  float TotalFileSize = 0;
  rt::Routine ShowDownloadPatchSize();
  bool CheckDiskSpace() const;
  void Finish() {}
  void PatchDownStart();
  bool IsDownLoading();
  bool IsExistBundle(const std::string& bundleName) const { return LocPatchName.count(bundleName) > 0; }
  float OverallProgress() const;
  int32_t LastFailKind() const { return static_cast<int32_t>(lastFail_); }

  std::string LocVersion;
  std::vector<PatchInfo> FtpPatchInfo;
  std::vector<PatchInfo> LocPatchInfo;
  std::vector<PatchInfo> DownFileinfolist;
  std::set<std::string> LocPatchName;
  int nDownNeedFileCount = 0;
  int fDownCompleteCount = 0;
  int downSuccessCount = 0;
  float fCurDownprogress = 0;
  float fFilePercentage = 1;
  bool bDownLoading = false;
  bool IsPatchStartCoroutine = false;
  bool isSwitch_High_Texture = false;
  int patchSaveCount = 0;
  static constexpr int LocalPatchSaveCount = 30;
  // Files refused by their checks so far (tests and the log).
  int RefusedFiles() const { return refused_; }
  // Recorded files found damaged on disk by the checks so far.
  int DamagedFiles() const { return damaged_; }

  // ---- Lists ----
  // Reads a patch list in its wrapped form; none (with the reason) when it is not one or any
  // entry is unsafe, has no digest or no length.
  static std::optional<std::vector<PatchInfo>> ParseList(const std::string& text, std::string* why);
  static std::string WriteList(const std::vector<PatchInfo>& list);
  static std::vector<PatchInfo> Normalise(std::vector<PatchInfo> list);
  static bool IsBareBundleName(const std::string& name);
  // The client's own files (device id, secret store, preferences, the patch record): never a
  // bundle's name.
  static bool IsClientFileName(const std::string& name);
  // Decodes a downloaded file, checks its length and digest and writes it into the patch folder;
  // the reason when it was refused, empty when written.
  static std::string VerifyAndWrite(const PatchInfo& entry, std::span<const uint8_t> compressed);
  // The same to a resolved path; touches nothing else, so any thread may run it.
  static std::string VerifyAndWriteAt(const PatchInfo& entry, std::span<const uint8_t> compressed,
                                      const std::string& path);
  // Whether the file at `path` is still the entry's bundle (length, then digest, read in pieces);
  // the reason when not, empty when it is. Any thread.
  static std::string CheckStoredFile(const PatchInfo& entry, const std::string& path);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Pipeline;
  struct WorkAnswer;
  rt::Routine _ReadIndex();
  rt::Routine _ReadList();
  rt::Routine _CheckStoredFiles(bool* missing);
  rt::Routine _Download();
  rt::Routine _DownloadFile(PatchInfo entry, std::shared_ptr<Pipeline> pipe);
  rt::Routine _Fetch(std::string url, size_t maxBody, bool* ok, std::string* body);
  // Runs `work` on the patcher's workers; its answer comes back through `results_`.
  void RunOnWorker(std::function<std::string()> work, std::shared_ptr<WorkAnswer> answer);
  // False when a record was there and could not be used (it was moved aside).
  bool ReadLocalRecord();
  void BuildLocPatchName();
  void DownloadDecision();
  // The record (and with `withVersion` then the patch folder it completes) saved on a worker.
  std::shared_ptr<WorkAnswer> SaveLocalRecord(bool withVersion);
  void Fail(ePatchFailKind kind, const std::string& why);

  ePatchFailKind lastFail_ = ePatchFailKind::None;
  int refused_ = 0;
  int damaged_ = 0;
  std::shared_ptr<rt::MainThreadDispatcher> results_;  // worker answers, drained each frame
};
