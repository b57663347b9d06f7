// The field screenshot of a FIELD card: scaled to 1024 pixels high and saved, a square
// thumbnail cut and saved, both uploaded before the article is sent, both deleted when the
// window hides. The routines hold the window by reference and stop once it is gone; each hold
// they raise goes with their frame.

#include <cmath>

#include "runtime/base/file_io.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/routine.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/social/cd_timeline_write.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/game_feed_enums.h"
#include "gamedata/tables/ref_message_box.h"
#include "integration/qm_resize_texture_thread.h"
#include "network/messages/timeline_write_records.h"
#include "network/qm_network.h"
#include "requests/qm_aws_mgr.h"
#include "requests/qm_request_timeline.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_GameFeed;
using Quenmar::GameData::Ref_MessageBox;

namespace {

// Resumes at the end of the frame after the current one, which leaves a full frame between the
// heavy steps of the routine below.
rt::Routine FrameAndEndOfNext() {
  rt::NextFrame next;
  co_await next;
  rt::WaitForEndOfFrame end;
  co_await end;
}

// An encoding that yields no bytes returns false before anything is written, so no empty file
// appears.
bool SaveJpg(const rt::Texture2D& texture, const std::string& path) {
  const std::vector<uint8_t> bytes = texture.EncodeToJPG(80);
  if (bytes.empty()) return false;
  return !rt::WriteAllBytes(path, bytes.data(), bytes.size());
}

}  // namespace

std::string QmUIWindowTimelineWrite::MakeUniqueFileName(const std::string& userId) {
  return QmAWSMgr::ProfileImageBaseName(userId);
}

// Cuts the centred square whose side is the shorter edge. A 1820x1024 picture gives side 1024, x =
// (1820 - 1024) / 2 = 398 and y = 0; a 600x1024 one gives side 600, x = 0 and y = 212.
std::shared_ptr<rt::Texture2D> QmUIWindowTimelineWrite::ImageCrop(const rt::Texture2D& source) {
  const int w = source.Width(), h = source.Height();
  const int side = std::min(w, h);
  const int x = w >= h ? (w - side) / 2 : 0;
  const int y = w >= h ? 0 : (h - side) / 2;
  auto square = std::make_shared<rt::Texture2D>(side, side, rt::TextureFormat::RGB24, false);
  square->SetPixels(source.GetPixels(x, y, side, side));
  square->Apply(false);
  return square;
}

void QmUIWindowTimelineWrite::DestroyCaptureTextures(bool collect) {
  // Noted before the resets, because afterwards nothing would tell whether a texture was dropped
  // and the unload is worth running.
  const bool had = FieldCaptureTexture2d || FieldCropTexture2d;
  FieldCaptureTexture2d.reset();
  FieldCropTexture2d.reset();
  if (had && collect) rt::Resources::UnloadUnusedAssets();
}

// Detaches the textures from both display objects before releasing them, then deletes the two
// files. On application quit the unload of unused assets is skipped. Empty paths and files already
// gone are passed over, so calling it again does no harm.
void QmUIWindowTimelineWrite::DeleteTempImage(bool isApplicationQuit) {
  if (FieldTexture) FieldTexture->SetMainTexture(nullptr);
  if (ImgCaptureRender) ImgCaptureRender->SetMainTexture(nullptr);
  DestroyCaptureTextures(!isApplicationQuit);
  for (const std::string* path : {&SavePath, &SaveThumbnailPath})
    if (!path->empty() && rt::FileExists(*path)) rt::DeleteFile(*path);
}

// Turns a screenshot file into the scaled picture and its square thumbnail, spreading the work
// over several frames. The packet wait is raised before the first suspension, and filePath is a
// by-value copy that lives in the coroutine's frame.
rt::Routine QmUIWindowTimelineWrite::_MakeFieldCaptureTexture(std::string filePath, int32_t width, int32_t height) {
  rt::Ref<QmUIWindowTimelineWrite> self = this;
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_MakeFieldCaptureTexture);
  capturing_ = true;
  CapturePath = filePath;
  // The caller's size is only provisional; the scaled texture's real size replaces it below.
  CaptureSizeX = width;
  CaptureSizeY = height;
  std::shared_ptr<rt::Texture2D> decoded;
  if (std::optional<std::vector<uint8_t>> bytes = rt::ReadAllBytes(filePath))
    decoded = rt::Texture2D::FromImage(rt::ByteSpan(bytes->data(), bytes->size()));
  rt::NextFrame next;
  co_await next;
  QmUIWindowTimelineWrite* w = self.Get();
  if (!w) co_return;

  // Both files share one base name: "abc" gives "abc.jpg" and "abc_thumb.jpg". WriteGameFeedReq
  // later uploads under these same names.
  const std::string name = MakeUniqueFileName(QmNetwork::Get() ? QmNetwork::Get()->UserID() : std::string());
  w->SaveFileName = name + ".jpg";
  w->SaveThumbnailFileName = name + "_thumb.jpg";
  w->SavePath = QmUtil::pathForDocumentsFile(w->SaveFileName);
  w->SaveThumbnailPath = QmUtil::pathForDocumentsFile(w->SaveThumbnailFileName);
  auto job = std::make_shared<QmResizeTextureThread>();
  // The height check guards the division below. An unreadable file leaves `decoded` null, and the
  // job then runs without Init.
  if (decoded && decoded->Height() > 0) {
    // Keeps the aspect ratio and rounds the width down. With FullSizeY at 1024, a 1920x1080
    // picture becomes 1820 wide (1920 * 1024 / 1080 = 1820.4).
    const float scaledWidth = std::floor(static_cast<float>(decoded->Width()) *
                                         (static_cast<float>(w->FullSizeY) / static_cast<float>(decoded->Height())));
    job->Init(decoded, scaledWidth, static_cast<float>(w->FullSizeY));
  }
  // This routine's own reference has to go before the unload, or the full-size picture would still
  // count as used.
  decoded.reset();
  rt::Resources::UnloadUnusedAssets();
  rt::Routine settle = FrameAndEndOfNext();
  co_await settle;

  // The worker writes the file, so saving it below encodes and flushes nothing on this thread.
  const std::string savePath = w->SavePath;
  job->SetJpegOnWorker(80, savePath);
  rt::Routine resize = job->_ResizeTexture();
  co_await resize;
  if (!(w = self.Get())) {
    if (!job->resizedJpeg().empty()) rt::DeleteFile(savePath);  // written for a window that is gone
    co_return;
  }
  if (job->isSuccess() && job->resizedTexture()) {
    job->SaveResizedTexture_ToJPG(w->SavePath);
    // The window takes its reference to the scaled texture before the job is told to clear it,
    // since the job is used again for the thumbnail.
    w->FieldCaptureTexture2d = job->resizedTexture();
    w->CaptureSizeX = w->FieldCaptureTexture2d->Width();
    w->CaptureSizeY = w->FieldCaptureTexture2d->Height();
    job->ClearResizedTexture();
    rt::Routine wait = FrameAndEndOfNext();
    co_await wait;
    if (!(w = self.Get())) co_return;
  }

  if (w->FieldCaptureTexture2d) {
    // A picture no wider than the thumbnail is cropped as it is, never enlarged.
    if (w->CaptureSizeX <= static_cast<int32_t>(w->ThumbnailSize.x)) {
      job->Release();
      w->FieldCropTexture2d = ImageCrop(*w->FieldCaptureTexture2d);
    } else {
      // Scales to the thumbnail width first and crops afterwards. If ThumbnailSize.x were 256, an
      // 1820x1024 picture would become 256x144 (1024 * 256 / 1820 = 144.03), and the crop a
      // 144x144 square.
      const float thumbHeight = std::floor(static_cast<float>(w->CaptureSizeY) * w->ThumbnailSize.x /
                                           static_cast<float>(w->CaptureSizeX));
      job->SetSize(w->ThumbnailSize.x, thumbHeight);
      rt::Routine thumb = job->_ResizeTexture();
      co_await thumb;
      if (!(w = self.Get())) co_return;
      if (job->isSuccess() && job->resizedTexture()) w->FieldCropTexture2d = ImageCrop(*job->resizedTexture());
      job->Release();
    }
    rt::Routine wait = FrameAndEndOfNext();
    co_await wait;
    if (!(w = self.Get())) co_return;
    if (w->FieldCropTexture2d) {
      if (w->FieldTexture) w->FieldTexture->SetMainTexture(w->FieldCropTexture2d);
      SaveJpg(*w->FieldCropTexture2d, w->SaveThumbnailPath);
      rt::Routine saved = FrameAndEndOfNext();
      co_await saved;
      if (!(w = self.Get())) co_return;
    }
  }

  // The cropped thumbnail decides: without one, the field image is hidden and CDTimelineWrite is
  // told there is no field image.
  const bool shown = w->FieldCropTexture2d != nullptr;
  if (w->FieldTexture) w->FieldTexture->GetGameObject()->SetActive(shown);
  CDTimelineWrite::Get()->SetIsFieldImage(shown);
  w->capturing_ = false;
  // Released explicitly, so the wait does not last through the unload and the final frames.
  hold.Release();
  rt::Resources::UnloadUnusedAssets();
  rt::Routine done = FrameAndEndOfNext();
  co_await done;
}

// Sends the article, and for a FIELD card on the network kind tested below uploads its two
// pictures first. The article is a by-value parameter, so it survives the suspensions and can have
// its picture names filled in.
rt::Routine QmUIWindowTimelineWrite::WriteGameFeedReq(WriteGameFeedArticle article) {
  rt::Ref<QmUIWindowTimelineWrite> self = this;
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind == eQmNetworkKind::Orvik && GameFeed == static_cast<int32_t>(Ref_GameFeed::FIELD)) {
    for (int i = 0; i < 5; ++i) {
      rt::WaitForEndOfFrame end;
      co_await end;
    }
    QmUIWindowTimelineWrite* w = self.Get();
    if (!w) co_return;
    // The article carries bare file names, the same ones given to the upload, not the local paths.
    article.imageUrl = w->SaveFileName;
    article.thumbnailUrl = w->SaveThumbnailFileName;
    QmAWSMgr* aws = QmAWSMgr::Get();
    // Starts as false, so a missing QmAWSMgr ends in the same failure branch as a failed upload.
    bool stored = false;
    if (aws) {
      rt::Routine upload = aws->Co_PostImage(w->SaveFileName, w->SaveThumbnailFileName);
      co_await upload;
      stored = aws->IsCurrentProcessSuccess;
    }
    // An article must not point at a picture the image server never stored.
    if (!stored) {
      // The wait is lifted before the message box appears. The box is shown even if the window has
      // gone; only re-enabling writing needs the window.
      hold.Release();
      QmString::MsgBox(Ref_MessageBox::Timeline_Write_Failed);
      if ((w = self.Get())) w->bWriteEnable = true;
      co_return;
    }
  }
  // Started on QmTask instead of awaited here, so the request does not end with this routine. The
  // packet wait stays up for one more frame and then goes with the frame of this coroutine.
  QmTask::Get()->StartCoroutine(QmRequestTimeline::_Timeline_WriteGameFeedArticle(std::move(article)));
  rt::NextFrame next;
  co_await next;
}
