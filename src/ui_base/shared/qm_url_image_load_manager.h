#pragma once
// Pictures fetched by address: one texture per address in memory however many widgets show it,
// counted users, a file cache on the device with a JSON index and a 30-day expiry, at most a few
// downloads at once (the rest queued in arrival order), three attempts 1.5 s apart.
//
// Every address passes the image gate first (https on an allowed host, see qm_util_friends.h).
// Downloads are refused above a byte cap and images above a pixel cap by the decoder, against
// the size the image's real header gives and before any pixel memory is allocated;
// cache files have generated names only, and the index names nothing outside the cache folder.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/base/bytes.h"
#include "runtime/base/date_time.h"
#include "runtime/base/ordered_map.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace rt {
class Texture2D;
}

class QmUIUrlImageLoader;

// What the cache reads of the platform options until those land.
struct QmUrlImageSettings {
  int MaxImageLoadingCount = 3;
  // Refused before decoding.
  std::size_t MaxImageBytes = 4u << 20;
  int64_t MaxImagePixels = 2048LL * 2048;

  static QmUrlImageSettings& Get();
  static void Reset();
};

class QmImageUrlLoadInfo {
 public:
  using _OnLoadFinish = std::function<void(QmImageUrlLoadInfo*)>;
  enum class eState { None = 0, Downloading = 1, Complete = 2, Failed = 3 };

  explicit QmImageUrlLoadInfo(std::string url) : ProfileImageURL(std::move(url)) {}

  void AddFunc(_OnLoadFinish func);
  // Once per widget instance.
  void AddLoader(QmUIUrlImageLoader* loader);
  bool RemoveLoader(QmUIUrlImageLoader* loader);
  // The texture of a finished download, or none for a failed one.
  void OnLoadFinished(std::shared_ptr<rt::Texture2D> downloaded);
  void OnSettingTexture(std::shared_ptr<rt::Texture2D> tex);

  eState CurrentState() const { return m_CurrentState; }
  void SetCurrentState(eState state) { m_CurrentState = state; }

  std::vector<_OnLoadFinish> OnEvent_LoadFinish;
  std::string ProfileImageURL;
  std::shared_ptr<rt::Texture2D> ImageTex;
  rt::OrderedMap<int, rt::Ref<QmUIUrlImageLoader>> UILoaderDic;
  int TryCount = 0;
  int RefCount = 0;
  // The widgets counted in RefCount (by instance id; a widget may register twice).
  std::multiset<int> m_CountedLoaders;
  bool UseCaching = true;

 private:
  eState m_CurrentState = eState::None;
};

struct QmImageCashingFileInfo {
  std::string ImageUrl;
  std::string FilePath;
  rt::DateTime LastUseTime;
};

struct QmImageCashingList {
  std::vector<QmImageCashingFileInfo> CashingFileInfo;
};

class QmUrlImageLoadManager : public rt::Component {
 public:
  static constexpr int CASHING_IMAGE_DELETE_DAYS = 30;
  static constexpr int MAX_TRY_COUNT = 3;
  static constexpr float RETRY_WAIT_SECONDS = 1.5f;

  // Made on first use (an object kept across scenes); none once the application quits.
  static QmUrlImageLoadManager* Get();
  static bool IsInstancing() { return m_Instancing; }
  // Destroys the instance and lets the next Get make one (tests).
  static void ResetForTests();

  void RegisterUILoader(const std::string& imageUrl, QmUIUrlImageLoader* loader, bool useCaching);
  void UnRegisterUILoader(const std::string& imageUrl, QmUIUrlImageLoader* loader, bool IsDeleteKey);
  void LoadImage(const std::string& imageUrl, QmImageUrlLoadInfo::_OnLoadFinish func);
  void ReleaseImage(const std::string& imageUrl);
  void ReserveLoadImage(const std::string& imageUrl);
  std::shared_ptr<rt::Texture2D> GetCashingImage(const std::string& imageUrl);
  void AddCashingImage(const std::string& imageUrl, const std::shared_ptr<rt::Texture2D>& tex);
  void ApplyURlImageLoadInfo(const std::string& imageUrl, std::shared_ptr<rt::Texture2D> tex);
  void RemoveLoadedTexture(QmImageUrlLoadInfo& loadInfo);
  bool IsLoadingFinished(const std::string& imageUrl) const;
  std::shared_ptr<rt::Texture2D> GetLoadedImage(const std::string& imageUrl) const;
  void SaveCashingImageList(bool isApplicationQuit);
  void LoadCashingImageList();
  std::string GetSaveImageFullPath(const std::string& filePath) const;
  void TestLoadImageClear();

  // Decodes downloaded or cached bytes within the caps; none (with the reason) otherwise.
  static std::shared_ptr<rt::Texture2D> DecodeWithinCaps(rt::ByteSpan bytes, std::string* why);
  // A cache file name this cache could have made: "<digits>-<36-char GUID>.png|jpg".
  static bool IsGeneratedFileName(const std::string& name);

  std::string CashingFolderPath;
  std::string CashingListXmlFilePath;
  int m_nLoadingCount = 0;
  std::deque<std::shared_ptr<QmImageUrlLoadInfo>> m_ReservedLoading;
  bool IsDirtyCashingImageList = false;
  rt::OrderedMap<std::string, std::shared_ptr<QmImageUrlLoadInfo>> LoadInfoDic;
  rt::OrderedMap<std::string, QmImageCashingFileInfo> CashingFileDic;
  rt::OrderedMap<std::string, std::shared_ptr<rt::Texture2D>> CashingTexture2DDic;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  std::shared_ptr<QmImageUrlLoadInfo> Find(const std::string& imageUrl) const;
  void AddByState(QmImageUrlLoadInfo& info, QmUIUrlImageLoader* loader,
                  const QmImageUrlLoadInfo::_OnLoadFinish& func);
  void AddToLoadImageByWWW(std::shared_ptr<QmImageUrlLoadInfo> info);
  rt::Routine _LoadImageByWWW(std::shared_ptr<QmImageUrlLoadInfo> info);
  void StartNextReserved();
  void DropEntry(const std::shared_ptr<QmImageUrlLoadInfo>& info);
  void ReleaseEntry(const std::shared_ptr<QmImageUrlLoadInfo>& info);
  void EnsureFolder() const;

  static QmUrlImageLoadManager* m_instance;
  static bool m_Instancing;
  static bool m_Quitting;
};
