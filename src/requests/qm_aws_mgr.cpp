#include "requests/qm_aws_mgr.h"

#include <cmath>
#include <cstdio>

#include "assets/qm_reset_stage.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_friends.h"
#include "foundation/util/qm_util_resources.h"
#include "integration/qm_platform_mgr.h"
#include "integration/qm_resize_texture_thread.h"
#include "network/qm_network.h"
#include "platform/ov_www.h"
#include "requests/qm_request.h"
#include "requests/qm_request_guild_management.h"
#include "requests/qm_request_profile_images.h"
#include "runtime/base/crypto_random.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/text.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/texture.h"

namespace {

// What the upload flow answers for the profile-image requests: the addresses of this run, and
// the cache hand-over of a recorded picture.
class AwsImageUpload final : public IQmImageUpload {
 public:
  void SetUploadUrls(const std::string& uploadUrl, const std::string& uploadThumbUrl) override {
    if (QmAWSMgr* mgr = QmAWSMgr::Get()) {
      mgr->UploadUrl = uploadUrl;
      mgr->UploadThumbUrl = uploadThumbUrl;
    }
  }
  void SaveTextureToImageLoader(const std::string& profileImageUri) override {
    if (QmAWSMgr* mgr = QmAWSMgr::Get()) mgr->SaveTextureToImageLoader(profileImageUri);
  }
};

// A version 4 GUID in its 36-character lower-case form; empty when the generator fails.
std::string NewGuid() {
  std::optional<std::vector<uint8_t>> bytes = rt::CryptoRandom::Bytes(16);
  if (!bytes) return {};
  std::vector<uint8_t>& b = *bytes;
  b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);
  b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);
  std::string text;
  char hex[3];
  for (size_t i = 0; i < b.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    std::snprintf(hex, sizeof(hex), "%02x", b[i]);
    text += hex;
  }
  return text;
}

// The picture scaled by the size rule to `size`, encoded as JPEG; the scaled texture stays
// with `keep` for the cache. Empty when the resize failed.
struct Scaled {
  std::vector<uint8_t> jpeg;
  std::shared_ptr<rt::Texture2D> texture;
};

}  // namespace

rt::Seam<QmUploadedImageCache>& UploadedImageCacheSeam() {
  static rt::Seam<QmUploadedImageCache> seam("QmUploadedImageCache", "");
  return seam;
}
RT_SEAM_AT_START(UploadedImageCacheSeam);

// The upload flow is the answer to the profile-image requests' seam.
std::shared_ptr<IQmImageUpload> MakeAwsImageUpload() { return std::make_shared<AwsImageUpload>(); }

QmAWSMgr* QmAWSMgr::Get() {
  if (m_Instance || !m_IsAllowMake) return m_Instance.Get();
  m_Instance = MakeOnNewObject("QmAWSMgr");
  return m_Instance.Get();
}

void QmAWSMgr::ResetForTests() { ResetInstance(); }
RT_GLOBAL_RESET(kQmResetStageRequests, "QmAWSMgr::ResetForTests", &QmAWSMgr::ResetForTests)

void QmAWSMgr::OnDestroy() { ForgetIfInstance(this); }

void QmAWSMgr::OnApplicationQuit() { ForgetOnQuit(this); }

std::string QmAWSMgr::Domain() {
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) return {};
  if (_Domain.empty())
    if (QmPlatformMgr* platform = QmPlatformMgr::Get()) _Domain = platform->ImageServerAddress();
  return _Domain;
}

std::string QmAWSMgr::FullUrl(const std::string& reference) {
  if (reference.rfind("http", 0) == 0) return reference;
  return Domain() + reference;
}

std::string QmAWSMgr::ProfileImageBaseName(const std::string& userId) {
  return std::to_string(rt::StringHash32(userId)) + NewGuid();
}

bool QmAWSMgr::GetResizeValue(int OrignWidth, int OrignHeight, int maxPixelSize, int resizePixelSize, int& ReSizeX,
                              int& ReSizeY) {
  const float a = OrignHeight != 0 ? static_cast<float>(OrignWidth) / static_cast<float>(OrignHeight) : 0.0f;
  int x = OrignWidth;
  int y = OrignHeight;
  bool changed = false;
  if (OrignWidth > maxPixelSize && a != 0.0f) {
    const int d = OrignWidth - resizePixelSize;
    x = resizePixelSize;
    y = OrignHeight - static_cast<int>(std::fabs(static_cast<float>(d) / a));
    changed = true;
  }
  if (y > maxPixelSize) {
    x = x - static_cast<int>(std::fabs(a * static_cast<float>(y - resizePixelSize)));
    y = resizePixelSize;
    changed = true;
  }
  ReSizeX = x;
  ReSizeY = y;
  return changed;
}

void QmAWSMgr::SaveTextureToImageLoader(const std::string& Url) {
  if (Url.empty()) return;
  const std::string full = FullUrl(Url);
  const QmUploadedImageCache& cache = UploadedImageCacheSeam().Get();
  if (m_CurrentProfile && cache) cache(full, m_CurrentProfile);
  const std::string thumb = QmUtil::GetThumbnailUrl(full);
  if (m_CurrentProfile_thumb && cache && thumb != full) cache(thumb, m_CurrentProfile_thumb);
  m_CurrentProfile.reset();
  m_CurrentProfile_thumb.reset();
}

// ---- the profile pipeline ----

namespace {

// Sizes the worker for the source by the size rule and runs it; the JPEG bytes and the texture.
rt::Routine ResizeTo(QmResizeTextureThread* worker, std::shared_ptr<rt::Texture2D> source, int size,
                     std::shared_ptr<Scaled> out) {
  int x = 0;
  int y = 0;
  QmAWSMgr::GetResizeValue(source->Width(), source->Height(), size, size, x, y);
  worker->Init(source, static_cast<float>(x), static_cast<float>(y));
  worker->SetJpegOnWorker(QmAWSMgr::kJpegQuality);  // the encode stays off the frame thread
  rt::Routine resize = worker->_ResizeTexture();
  co_await resize;
  if (!worker->isSuccess()) co_return;
  out->texture = worker->resizedTexture();
  out->jpeg = worker->TakeResizedJpeg();
  worker->ClearResizedTexture();  // the texture is the cache's now, not the worker's
}

}  // namespace

rt::Routine QmAWSMgr::PostProfileImageHttpPut(std::shared_ptr<rt::Texture2D> profileTexure, int32_t Idx,
                                              bool IsMain) {
  // The run lives on the manager, so a caller that goes away does not take it half-way.
  rt::RoutineHandle run = StartRoutine(ProfileRun(std::move(profileTexure), Idx, IsMain));
  co_await run;
}

rt::Routine QmAWSMgr::ProfileRun(std::shared_ptr<rt::Texture2D> picture, int32_t Idx, bool IsMain) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::PostProfileImageHttpPut);
  IsCurrentProcessSuccess = false;
  m_CurrentProfile.reset();
  m_CurrentProfile_thumb.reset();
  if (!picture) {
    rt::NextFrame next;
    co_await next;
    co_return;
  }
  const std::string baseName = ProfileImageBaseName(QmNetwork::Get() ? QmNetwork::Get()->UserID() : std::string());
  const std::string imageKey = baseName + kImageExtension;
  const std::string thumbKey = baseName + kThumbnailSuffix;
  // The worker is released on every way out, a stopped run included.
  auto worker = std::make_shared<QmResizeTextureThread>();
  struct ReleaseAtEnd {
    std::shared_ptr<QmResizeTextureThread> worker;
    ~ReleaseAtEnd() { worker->Release(); }
  } release{worker};

  auto image = std::make_shared<Scaled>();
  rt::Routine first = ResizeTo(worker.get(), picture, kProfileSize, image);
  co_await first;
  if (image->jpeg.empty()) {
    rt::NextFrame next;
    co_await next;
    co_return;
  }
  worker->Release();
  // Both sizes come from the source picture, never from the scaled one.
  auto thumb = std::make_shared<Scaled>();
  rt::Routine second = ResizeTo(worker.get(), picture, kThumbnailSize, thumb);
  co_await second;
  if (thumb->jpeg.empty()) {
    rt::NextFrame next;
    co_await next;
    co_return;
  }
  rt::Routine upload = UploadProfile(imageKey, thumbKey, std::move(image->jpeg), std::move(thumb->jpeg),
                                     image->texture, thumb->texture, Idx, IsMain);
  co_await upload;
  rt::NextFrame next;
  co_await next;
}

rt::Routine QmAWSMgr::UploadProfile(std::string imageKey, std::string thumbKey, std::vector<uint8_t> image,
                                    std::vector<uint8_t> thumb, std::shared_ptr<rt::Texture2D> imageTexture,
                                    std::shared_ptr<rt::Texture2D> thumbTexture, int32_t Idx, bool IsMain) {
  const std::string imagePath = QmUtil::pathForDocumentsFile(imageKey);
  const std::string thumbPath = QmUtil::pathForDocumentsFile(thumbKey);
  UploadUrl.clear();
  UploadThumbUrl.clear();
  IsCurrentProcessSuccess = false;
  rt::Routine addresses = QmRequestProfileImages::_GetImageUploadUrl(imageKey, thumbKey);
  co_await addresses;
  // Both pictures must be stored before the slot may name them.
  if (!UploadUrl.empty() && !UploadThumbUrl.empty()) {
    rt::Routine put = PutRun(UploadUrl, std::move(image));
    co_await put;
    if (IsCurrentProcessSuccess) {
      rt::Routine putThumb = PutRun(UploadThumbUrl, std::move(thumb));
      co_await putThumb;
    }
  }
  if (IsCurrentProcessSuccess) {
    // Held before the picture request goes out: its reply hands them to the image cache.
    m_CurrentProfile = std::move(imageTexture);
    m_CurrentProfile_thumb = std::move(thumbTexture);
    if (Idx == kGuildProfileIdx) {
      QmRequest::Request("QmRequest._SetGuildProfileUrl",
                         QmRequestGuildManagement::_SetGuildProfileUrl(Idx, IsMain, imageKey, thumbKey, imagePath,
                                                                       thumbPath));
    } else {
      QmRequest::Request("QmRequest._SetProfileUrl",
                         QmRequestProfileImages::_SetProfileUrl(Idx, IsMain, imageKey, thumbKey, imagePath, thumbPath));
    }
  }
  if (rt::FileExists(imagePath)) rt::DeleteFile(imagePath);
  if (rt::FileExists(thumbPath)) rt::DeleteFile(thumbPath);
  rt::NextFrame next;
  co_await next;
}

// ---- the file pipeline ----

rt::Routine QmAWSMgr::Co_PostImage(std::string SaveFileName, std::string SaveThumbnailFileName) {
  rt::RoutineHandle run = StartRoutine(FileRun(std::move(SaveFileName), std::move(SaveThumbnailFileName)));
  co_await run;
}

rt::Routine QmAWSMgr::FileRun(std::string SaveFileName, std::string SaveThumbnailFileName) {
  IsCurrentProcessSuccess = false;
  std::optional<std::vector<uint8_t>> image = rt::ReadAllBytes(QmUtil::pathForDocumentsFile(SaveFileName));
  std::optional<std::vector<uint8_t>> thumb = rt::ReadAllBytes(QmUtil::pathForDocumentsFile(SaveThumbnailFileName));
  UploadUrl.clear();
  UploadThumbUrl.clear();
  if (!image || !thumb) {
    rt::Debug::LogWarning("picture upload: the image files are missing");
    rt::NextFrame next;
    co_await next;
    co_return;
  }
  rt::Routine addresses = QmRequestProfileImages::_GetImageUploadUrl(SaveFileName, SaveThumbnailFileName);
  co_await addresses;
  // A thumbnail without its image is of no use to the article: a failed image stops the run.
  if (!UploadUrl.empty() && !UploadThumbUrl.empty()) {
    rt::Routine put = PutRun(UploadUrl, std::move(*image));
    co_await put;
    if (IsCurrentProcessSuccess) {
      rt::Routine putThumb = PutRun(UploadThumbUrl, std::move(*thumb));
      co_await putThumb;
    }
  }
  rt::NextFrame next;
  co_await next;
}

// ---- one upload ----

rt::Routine QmAWSMgr::HttpPutImage(std::string url, std::vector<uint8_t> Data) {
  rt::RoutineHandle run = StartRoutine(PutRun(std::move(url), std::move(Data)));
  co_await run;
}

rt::Routine QmAWSMgr::PutRun(std::string url, std::vector<uint8_t> Data) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::HttpPutImage);
  IsCurrentProcessSuccess = false;
  // Pictures go only to the image server the game server is expected to name.
  if (!QmRequestProfileImages::IsExpectedUploadUrl(url)) {
    rt::Debug::LogWarning("picture upload refused: not an allowed image host");
    co_return;
  }
  struct Answer {
    bool done = false;
    bool ok = false;
  };
  auto answer = std::make_shared<Answer>();
  OVWWW::RequestPutMethod(this, url, {{"Content-Type", kContentType}}, Data, [answer](bool ok, const std::string&) {
    answer->done = true;
    answer->ok = ok;
  });
  std::vector<uint8_t>().swap(Data);
  rt::WaitUntil answered{[answer] { return answer->done; }};
  co_await answered;
  // A transport failure and an error status alike mean the picture was not stored.
  IsCurrentProcessSuccess = answer->ok;
  rt::NextFrame next;
  co_await next;
}
