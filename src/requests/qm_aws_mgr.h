#pragma once
// Pictures stored on the image server: the profile pipeline (a picture scaled to 512 and a
// 64-pixel thumbnail on the resize worker, both encoded as JPEG and put to the addresses the
// game server gives, then recorded in the profile or guild slot) and the file pipeline (an image
// and its thumbnail already written to the documents folder). Also the image server's address
// that relative picture references are completed with, and the size rule pictures are scaled by.
//
// An upload counts only when the image server answered with a success status; a failed image
// upload stops the run before its thumbnail and before anything is recorded. Keys and the
// content type name the encoding actually sent (JPEG). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/qm_singleton_instance.h"
#include "runtime/base/seam.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

namespace rt {
class Texture2D;
}
class IQmImageUpload;

// The URL image cache takes a stored picture under its full address.
using QmUploadedImageCache = std::function<void(const std::string& url, std::shared_ptr<rt::Texture2D> texture)>;
rt::Seam<QmUploadedImageCache>& UploadedImageCacheSeam();

// The upload flow as the profile-image requests reach it (their ImageUploadSeam).
std::shared_ptr<IQmImageUpload> MakeAwsImageUpload();

class QmAWSMgr : public rt::Component, public QmSingletonInstance<QmAWSMgr> {
 public:
  static constexpr int32_t kGuildProfileIdx = 6;
  static constexpr int kProfileSize = 512;
  static constexpr int kThumbnailSize = 64;
  static constexpr int kJpegQuality = 75;
  static constexpr const char* kImageExtension = ".jpg";
  static constexpr const char* kThumbnailSuffix = "_thumb.jpg";
  static constexpr const char* kContentType = "image/jpeg";

  // Made on first use (an object kept across scenes); none once the application quits.
  static QmAWSMgr* Get();
  static void ResetForTests();

  void Init() {}

  // The image server's address on the live network, read from the remote options while empty;
  // empty on any other network kind.
  std::string Domain();

  bool IsCurrentProcessSuccess = false;
  std::string UploadUrl;
  std::string UploadThumbUrl;
  // The last profile run's scaled picture and thumbnail, until the cache takes them.
  std::shared_ptr<rt::Texture2D> m_CurrentProfile;
  std::shared_ptr<rt::Texture2D> m_CurrentProfile_thumb;

  // Slot 6 is the guild's picture, any other a profile slot. The caller waits for its end and
  // reads IsCurrentProcessSuccess.
  rt::Routine PostProfileImageHttpPut(std::shared_ptr<rt::Texture2D> profileTexure, int32_t Idx, bool IsMain);
  // Both names are documents-folder files and the keys asked for.
  rt::Routine Co_PostImage(std::string SaveFileName, std::string SaveThumbnailFileName);
  // One PUT of the bytes; IsCurrentProcessSuccess says whether the image server stored them.
  rt::Routine HttpPutImage(std::string url, std::vector<uint8_t> Data);

  // The size rule (aspect kept, truncated toward zero); whether the size changed.
  static bool GetResizeValue(int OrignWidth, int OrignHeight, int maxPixelSize, int resizePixelSize, int& ReSizeX,
                             int& ReSizeY);
  // Hands the held pictures to the URL image cache under the stored reference's full address
  // and its thumbnail address, then lets go of them.
  void SaveTextureToImageLoader(const std::string& Url);
  static int XY(int x, int y, int desiredSize) { return x + y * desiredSize; }

  // A relative reference completed with Domain; one beginning with "http" unchanged.
  std::string FullUrl(const std::string& reference);
  // The profile pipeline's base name: the player's id hash and a fresh random GUID.
  static std::string ProfileImageBaseName(const std::string& userId);

  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  rt::Routine ProfileRun(std::shared_ptr<rt::Texture2D> picture, int32_t Idx, bool IsMain);
  rt::Routine UploadProfile(std::string imageKey, std::string thumbKey, std::vector<uint8_t> image,
                            std::vector<uint8_t> thumb, std::shared_ptr<rt::Texture2D> imageTexture,
                            std::shared_ptr<rt::Texture2D> thumbTexture, int32_t Idx, bool IsMain);
  rt::Routine FileRun(std::string SaveFileName, std::string SaveThumbnailFileName);
  rt::Routine PutRun(std::string url, std::vector<uint8_t> Data);

  std::string _Domain;
};
