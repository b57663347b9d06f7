/*
 * Sends the photo slot requests and passes their replies on to the parts that upload or show the
 * picture. A new photo takes two trips: first the upload addresses are asked for and, once
 * checked, given to the upload seam; later the file names are recorded in a slot and the stored
 * address goes to the image cache and the popup. A messenger photo skips the seam and goes into
 * the player's profile and edit mode. Two static fields keep the latest request's choices until a
 * global reset.
 */
#include "requests/qm_request_profile_images.h"

#include "context/social/cd_popup_profile.h"

#include "assets/qm_reset_stage.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_friends.h"
#include "network/messages/account_messages.h"
#include "network/messages/login_messages.h"
#include "requests/qm_request_social_frame.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/log.h"
#include "runtime/engine/url_endpoint.h"

namespace {

class NoImageUpload final : public IQmImageUpload {
 public:
  // Both calls do nothing, so the handlers can use the seam without asking whether an upload flow
  // is installed.
  void SetUploadUrls(const std::string&, const std::string&) override {}
  void SaveTextureToImageLoader(const std::string&) override {}
};

// This overload carries a value along with the request and gives it back to the event with the
// reply; the one below serves handlers that need the reply alone.
template <class TRes, class TArgs>
rt::Routine Send(std::shared_ptr<Req_Orvik> message, QmOrvikEvent<TRes, TArgs> event, TArgs args) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = SendSocial<TRes, TArgs>(std::move(message), std::move(event), std::move(args));
  co_await wait;
}

template <class TRes>
rt::Routine Send(std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = SendSocial<TRes>(std::move(message), handler);
  co_await wait;
}

std::shared_ptr<SetProfileImageReq> ImageMessage(int32_t slot, bool main, const std::string& file,
                                                 const std::string& thumb) {
  auto req = std::make_shared<SetProfileImageReq>();
  req->profileIndex = slot;
  req->filename = file;
  req->thumbFilename = thumb;
  req->main = main;
  return req;
}

// The slot and main flag a photo was recorded for.
struct PhotoSlot {
  // Each request has its own copy: if slot 2 is requested and slot 4 follows before the first
  // reply, that reply still carries 2.
  int32_t slot = 0;
  bool main = false;
};

eCommonResponse OnRes_GetImageUploadUrl(Ref_CmdResult code, GetImageUploadUrlRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // A missing address becomes an empty string, which the check below refuses. A reply with a photo
  // address but no thumbnail address therefore sets neither, and the pair cleared before the
  // request stays empty.
  const std::string upload = res.uploadUrl.value_or(std::string());
  const std::string thumb = res.uploadThumbUrl.value_or(std::string());
  // A photo goes only where the image server is expected to be; anything else uploads nothing.
  if (!QmRequestProfileImages::IsExpectedUploadUrl(upload) || !QmRequestProfileImages::IsExpectedUploadUrl(thumb)) {
    rt::Debug::LogWarning("upload addresses refused: not an allowed image host");
    return eCommonResponse::PassThrough;
  }
  ImageUploadSeam().Get().SetUploadUrls(upload, thumb);
  return eCommonResponse::PassThrough;
}

eCommonResponse OnRes_SetMainProfileUrl(Ref_CmdResult code, ChangeMainProfileImageRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDPopupProfile::Get()->MainPhotoSet(res.mainProfileImageUri.value_or(std::string()));
  return eCommonResponse::PassThrough;
}

eCommonResponse OnRes_DeleteProfileUrl(Ref_CmdResult code, DeleteProfileImageRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The popup gets the main slot as the reply states it, not the slot that was emptied.
  CDPopupProfile::Get()->PhotoDeleted(res.mainProfileIndex);
  return eCommonResponse::PassThrough;
}

}  // namespace

rt::Seam<IQmImageUpload>& ImageUploadSeam() {
  // A function-local static is built on first use, so it exists for a caller that runs during the
  // start-up of another source file.
  static rt::Seam<IQmImageUpload> seam("IQmImageUpload", "", [] {
    return std::shared_ptr<IQmImageUpload>(std::make_shared<NoImageUpload>());
  });
  return seam;
}
RT_SEAM_AT_START(ImageUploadSeam);


bool QmRequestProfileImages::IsExpectedUploadUrl(const std::string& url) {
  // An empty text is refused before the comparison below, where an empty result would match it.
  if (url.empty() || !rt::ParseUrlEndpoint(url)) return false;
  // The gate must return the address unchanged: one that it blanks or rewrites compares unequal
  // and is refused.
  return QmUtil::GateImageUrl(url) == url;
}

void QmRequestProfileImages::Reset() {
  CurrentProfileIdx = 0;
  IsSetMainProfileUrl = false;
}

rt::Routine QmRequestProfileImages::_GetImageUploadUrl(std::string SaveFileName, std::string SaveThumbnailFileName) {
  // Runs at the call, since this function is no coroutine, and so before the request is sent.
  ImageUploadSeam().Get().SetUploadUrls({}, {});
  auto req = std::make_shared<GetImageUploadUrlReq>();
  req->requestedKey = SaveFileName;
  req->requestedThumbKey = SaveThumbnailFileName;
  return Send<GetImageUploadUrlRes>(req, &OnRes_GetImageUploadUrl);
}

rt::Routine QmRequestProfileImages::_SetProfileUrl(int32_t Idx, bool IsMain, std::string FileName,
                                                   std::string ThumbnailFileName, std::string, std::string) {
  IsSetMainProfileUrl = IsMain;
  // The slot travels with its request, so a later selection in the popup cannot move the photo.
  QmOrvikEvent<SetProfileImageRes, PhotoSlot> event = [](Ref_CmdResult code, SetProfileImageRes& res,
                                                          const PhotoSlot& to, const Res_OrvikSubInfo*) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    const std::string uri = res.profileImageUri.value_or(std::string());
    // The cache is given the address first, so the picture is registered before the popup is told
    // of it.
    ImageUploadSeam().Get().SaveTextureToImageLoader(uri);
    CDPopupProfile::Get()->PhotoUrlChanged(to.slot, uri, to.main);
    return eCommonResponse::PassThrough;
  };
  return Send<SetProfileImageRes, PhotoSlot>(ImageMessage(Idx, IsMain, FileName, ThumbnailFileName), std::move(event),
                                             PhotoSlot{Idx, IsMain});
}

rt::Routine QmRequestProfileImages::_SetMainProfileUrl(int32_t Idx) {
  auto req = std::make_shared<ChangeMainProfileImageReq>();
  req->profileIndex = Idx;
  return Send<ChangeMainProfileImageRes>(req, &OnRes_SetMainProfileUrl);
}

rt::Routine QmRequestProfileImages::_DeleteProfileUrl(int32_t Idx) {
  auto req = std::make_shared<DeleteProfileImageReq>();
  req->profileIndex = Idx;
  return Send<DeleteProfileImageRes>(req, &OnRes_DeleteProfileUrl);
}

rt::Routine QmRequestProfileImages::_SetTolloProfileUrl(int32_t Idx, bool IsMain, std::string FileName,
                                                        std::string ThumbnailFileName, std::string, std::string) {
  CurrentProfileIdx = Idx;
  IsSetMainProfileUrl = IsMain;
  QmOrvikEvent<SetProfileImageRes, PhotoSlot> event = [](Ref_CmdResult code, SetProfileImageRes& res,
                                                          const PhotoSlot& to, const Res_OrvikSubInfo*) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    const std::string uri = res.profileImageUri.value_or(std::string());
    // The user is looked up when the reply arrives, so no pointer to it is held across the wait.
    if (CDUser* user = ClientData::MyUser(); user && user->Profile) {
      user->Profile->SetProfileUrlByIdx(to.slot, uri);
      // The messenger's photo is always the main one.
      user->Profile->SetMainProfileUrl(uri);
    }
    // Edit mode is updated on its own condition, even when there was no user profile to write.
    if (CDEditMode* edit = CDEditMode::Get()) edit->SetMainProfileUrl(uri);
    return eCommonResponse::PassThrough;
  };
  return Send<SetProfileImageRes, PhotoSlot>(ImageMessage(Idx, IsMain, FileName, ThumbnailFileName), std::move(event),
                                             PhotoSlot{Idx, IsMain});
}

namespace {
void ResetProfileImages() { QmRequestProfileImages::Reset(); }
}  // namespace
// Without this the two static fields would keep the last request's values across a reset.
RT_GLOBAL_RESET(kQmResetStageRequests, "QmRequestProfileImages", &ResetProfileImages)
