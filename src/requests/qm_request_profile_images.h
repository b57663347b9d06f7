#pragma once
// The player's five profile photo slots on the game server: the upload addresses of a new
// photo, recording an uploaded photo in its slot, making a slot the main photo, emptying a slot,
// and recording a messenger-supplied photo. A photo is recorded in the slot it was uploaded for,
// whatever the popup selects by the time the reply arrives. Upload addresses are kept only when
// they lead to an allowed image host over https. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct ChangeMainProfileImageRes;
struct DeleteProfileImageRes;
struct GetImageUploadUrlRes;
struct SetProfileImageRes;

// The image upload flow until it is in: it takes the addresses to put the photo and its
// thumbnail to (empty: that file is not uploaded) and registers an uploaded image in the image
// cache under its stored address. The fallback keeps nothing.
class IQmImageUpload {
 public:
  virtual ~IQmImageUpload() = default;
  virtual void SetUploadUrls(const std::string& uploadUrl, const std::string& uploadThumbUrl) = 0;
  virtual void SaveTextureToImageLoader(const std::string& profileImageUri) = 0;
};
rt::Seam<IQmImageUpload>& ImageUploadSeam();

class QmRequestProfileImages {
 public:
  static constexpr int32_t kFirstSlot = 1;
  static constexpr int32_t kLastSlot = 5;

  // The slot of the running messenger-photo request and whether the photo being recorded
  // becomes the main one (each request overwrites them).
  static inline int32_t CurrentProfileIdx = 0;
  static inline bool IsSetMainProfileUrl = false;

  // Run by the upload flow beside the queue; the addresses are cleared first, so a failure
  // leaves none.
  static rt::Routine _GetImageUploadUrl(std::string SaveFileName, std::string SaveThumbnailFileName);
  static rt::Routine _SetProfileUrl(int32_t Idx, bool IsMain, std::string FileName, std::string ThumbnailFileName,
                                    std::string SavePath, std::string SaveThumbnailPath);
  static rt::Routine _SetMainProfileUrl(int32_t Idx);
  static rt::Routine _DeleteProfileUrl(int32_t Idx);
  static rt::Routine _SetTolloProfileUrl(int32_t Idx, bool IsMain, std::string FileName,
                                         std::string ThumbnailFileName, std::string SavePath,
                                         std::string SaveThumbnailPath);
  // An address the photo may be put to: https (or the platform's loopback exception) on an
  // allowed image host; a relative name is none.
  static bool IsExpectedUploadUrl(const std::string& url);
  static void Reset();
};
