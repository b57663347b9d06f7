#pragma once
// QmPatcher: brings the asset bundles up to date from the content-delivery server. It reads the
// index (the current patch folder), compares the folder's patch list with the record of what
// this device has downloaded, downloads the missing files (LZMA, one at a time), checks each
// decoded file against the list's length and SHA-256 digest before it is written or recorded,
// and answers the bundle manager which bundles to open from the downloaded copy.
//
// The content server's address and transport are settings: https, or plain http only where the
// platform configuration allows plain transport. Every file name of a list must be a bare
// bundle name ([a-z0-9_.], no "..") whose resolved path stays inside the patch folder; a list
// with any entry that is not safe, has no digest or no length is refused whole. A refused or
// unreadable index or list leaves EnableDownLoad false: the version check then asks to retry or
// quit. A file that fails its checks is neither written nor recorded, so the packaged copy stays
// in use, and the player is asked to retry or quit.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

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

class QmPatcher : public rt::Component {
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
  // The folder downloaded bundles and the record live in (the documents folder by default).
  static std::string PatchFolder();
  static inline std::string PatchFolderOverride;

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

  // ---- Lists ----
  // Reads a patch list in its wrapped form; none (with the reason) when it is not one or any
  // entry is unsafe, has no digest or no length.
  static std::optional<std::vector<PatchInfo>> ParseList(const std::string& text, std::string* why);
  static std::string WriteList(const std::vector<PatchInfo>& list);
  static std::vector<PatchInfo> Normalise(std::vector<PatchInfo> list);
  static bool IsBareBundleName(const std::string& name);
  // Decodes a downloaded file, checks its length and digest and writes it into the patch folder;
  // the reason when it was refused, empty when written.
  static std::string VerifyAndWrite(const PatchInfo& entry, std::span<const uint8_t> compressed);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  rt::Routine _ReadIndex();
  rt::Routine _ReadList();
  rt::Routine _Download();
  rt::Routine _DownloadFile(PatchInfo entry);
  rt::Routine _Fetch(std::string url, bool* ok, std::string* body);
  void ReadLocalRecord();
  void BuildLocPatchName();
  void DownloadDecision();
  void SaveLocalRecord();
  void Fail(ePatchFailKind kind, const std::string& why);

  static inline QmPatcher* m_Instance = nullptr;
  ePatchFailKind lastFail_ = ePatchFailKind::None;
  int refused_ = 0;
};
