/*
 * Shows a profile photo in large and carries changes to the player's own photos through the
 * client's data and the other windows. A photo arrives either as a texture from the crop, which is
 * shown and uploaded, or as an address given to the image loader. The buttons send requests
 * without touching the profile; the update methods, connected to the popup profile's signals,
 * write the change once a reply comes. They update the own profile first, since the popup profile
 * and the neighbours get values read back from it.
 */
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"

#include <memory>

#include "runtime/base/members.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/routine.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/client_data.h"
#include "context/guild/cd_guild_office.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_popup_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "requests/qm_aws_mgr.h"
#include "requests/qm_request_profile_images.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_select.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowPopupPhotoPreview, QmUIWindow, RT_FIELD(m_UrlLoader), RT_FIELD(image))
QM_UI_WINDOW_REGISTER(WindowPhotoPreview, Profile_Photo_Preview, QmUIWindowPopupPhotoPreview)

#define QM_UI_PHOTO_PREVIEW_METHODS(X) \
  X(OnButton_SetMainProfile) X(OnButton_DeletePicture) X(OnButton_ChangePicture) X(OnButton_MoveLeft) \
  X(OnButton_MoveRight)
RT_MESSAGE_NAMES(QmUIPhotoPreviewMessages, QM_UI_PHOTO_PREVIEW_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_PHOTO_PREVIEW_METHODS)

namespace {

class NoPhotoPreviewNeighbours final : public IQmPhotoPreviewNeighbours {
 public:
  void SetRoomTopProfileUrl(const std::string&) override {}
  void SetOwnBalloonProfileUrl(const std::string&) override {}
  void UpdateTimelineProfileUrl(const std::string&) override {}
  void UpdateGuildOfficeUI() override {}
  void UpdateProfilePopup() override {}
  void MoveProfileFriendButton(bool) override {}
};

IQmPhotoPreviewNeighbours& Neighbours() { return PhotoPreviewNeighboursSeam().Get(); }

// Null when there is no user or the user has no profile; callers must test it.
CDProfile* OwnProfile() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}

std::string Text(const std::optional<std::string>& s) { return s.value_or(std::string()); }

}  // namespace

// The seam is a local static, created on first use, so other static initialisers can call this
// whatever their order.
rt::Seam<IQmPhotoPreviewNeighbours>& PhotoPreviewNeighboursSeam() {
  static rt::Seam<IQmPhotoPreviewNeighbours> seam("IQmPhotoPreviewNeighbours", "windows", [] {
    return std::shared_ptr<IQmPhotoPreviewNeighbours>(std::make_shared<NoPhotoPreviewNeighbours>());
  });
  return seam;
}
RT_SEAM_AT_START(PhotoPreviewNeighboursSeam);

// The handlers capture this directly, so the connections kept in m_PhotoReplies must not outlive
// the window.
QmUIWindowPopupPhotoPreview::QmUIWindowPopupPhotoPreview() {
  RT_MESSAGE_METHODS(QmUIPhotoPreviewMessages, QM_UI_PHOTO_PREVIEW_METHODS);
  // The photo replies reach the preview made for them, hidden or shown.
  CDPopupProfile* profile = CDPopupProfile::Get();
  m_PhotoReplies.emplace_back(profile->OnPhotoUrlChanged().Connect(
      [this](int32_t slot, const std::string& url, bool isMain) { UpdateByChangeUrl(slot, url, isMain); }));
  m_PhotoReplies.emplace_back(
      profile->OnMainPhotoSet().Connect([this](const std::string& url) { UpdateBySetMainProfileUrlByOrvik(url); }));
  m_PhotoReplies.emplace_back(
      profile->OnPhotoDeleted().Connect([this](int32_t index) { UpdateByDeleteUrlByOrvik(index); }));
}

void QmUIWindowPopupPhotoPreview::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  m_PreviewUrl = CDPopupProfile::Get()->OnPreviewUrl().Connect([this](const std::string& url) { SetPreviewUrl(url); });
}

void QmUIWindowPopupPhotoPreview::BindProfile() { SetContext(QmBorrowedContext(CDPopupProfile::Get())); }

// Starts loading an address into the loader and binds the popup profile again. Without a loader
// only CurrentUrl and the binding change.
void QmUIWindowPopupPhotoPreview::SetPreviewUrl(const std::string& url) {
  CurrentUrl = url;
  if (QmUIUrlImageLoader* loader = m_UrlLoader.Get()) {
    // Cleared before the load is requested, as a result delivered during the call itself would
    // otherwise be wiped out again.
    IsFinish = false;
    ResultTexture.reset();
    // The load may finish after the window is gone; the Ref then yields null and the result is
    // ignored.
    rt::Ref<QmUIWindowPopupPhotoPreview> self(this);
    // Full size, the image server in front of a relative name; the gate judges the address.
    QmUtil::SetProfileImage(url, loader, nullptr, false, true,
                            [self](const std::shared_ptr<rt::Texture2D>& tex) {
                              if (QmUIWindowPopupPhotoPreview* w = self.Get()) w->OnFinishProfileLoader(tex);
                            },
                            true);
  }
  BindProfile();
}

// A null texture counts as finished too, so the friend wait ends in that case as well.
void QmUIWindowPopupPhotoPreview::OnFinishProfileLoader(const std::shared_ptr<rt::Texture2D>& tex) {
  IsFinish = true;
  ResultTexture = tex;
}

// Shows another player's photo. SetPreviewUrl has to run before the wait starts because it clears
// IsFinish; a flag left over from an earlier load would end the wait at once. The window must be
// shown by then too, as the wait also stops for a hidden one.
void QmUIWindowPopupPhotoPreview::ShowFriendPhotoPreview(const std::string& url) {
  CDPopupProfile::Get()->SetIsShowPreviewButton(false);
  IsFriendPopUp = true;
  ShowWindow();
  SetPreviewUrl(url);
  QmTask::Get()->StartCoroutine(WaitSetProfileUrl(this));
}

// Keeps the packet wait up until the photo has loaded, checking once a frame. The hold is released
// when the routine ends, whichever condition ended it.
rt::Routine QmUIWindowPopupPhotoPreview::WaitSetProfileUrl(rt::Ref<QmUIWindowPopupPhotoPreview> self) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // An address the loader declines (empty, already shown, downloads off) never reports: the
  // wait ends with the window or after a bounded time instead of holding the input for good.
  for (int32_t frames = 0; frames < kFriendWaitFrames; ++frames) {
    QmUIWindowPopupPhotoPreview* w = self.Get();
    if (!w || w->IsFinish || !w->IsShowWindow()) break;
    rt::NextFrame frame;
    co_await frame;
  }
}

// Shows a texture already in memory, as one of the player's own photos. The path isn't used, and
// the flag IsShowWindow hides the window method of that name here. A null texture leaves the
// widget's picture as it is but still empties CurrentTex.
void QmUIWindowPopupPhotoPreview::ShowPhotoPreview(const std::string&, std::shared_ptr<rt::Texture2D> tex,
                                                   bool IsShowWindow) {
  CDPopupProfile::Get()->SetIsShowPreviewButton(true);
  IsFriendPopUp = false;
  if (QmUIUrlImageLoader* loader = m_UrlLoader.Get()) loader->ReleaseLoadedTexture();
  CurrentTex = tex;
  if (image && tex) image->SetMainTexture(tex);
  BindProfile();
  if (IsShowWindow) ShowWindow();
}

// Runs on the task object rather than on the window, and the routine holds the window only through
// a Ref.
void QmUIWindowPopupPhotoPreview::UploadImage(const std::string& imgPath, std::shared_ptr<rt::Texture2D> tex) {
  QmTask::Get()->StartCoroutine(UploadRoutine(this, imgPath, std::move(tex)));
}

// Shows the cut picture, uploads it for the selected slot and undoes the preview if that fails.
// Success needs nothing more here, as the profile is changed by UpdateByChangeUrl when the reply
// arrives.
rt::Routine QmUIWindowPopupPhotoPreview::UploadRoutine(rt::Ref<QmUIWindowPopupPhotoPreview> self, std::string imgPath,
                                                       std::shared_ptr<rt::Texture2D> tex) {
  QmUIWindowPopupPhotoPreview* w = self.Get();
  if (!w) co_return;
  w->ShowPhotoPreview(imgPath, std::move(tex), true);
  // Slot and main flag are fixed before the upload, so paging to another photo meanwhile doesn't
  // redirect it. A profile without any photo makes this one the main photo, whatever the slot.
  const int32_t slot = CDPopupProfile::Get()->CurrentSlotIdx();
  CDProfile* profile = OwnProfile();
  const bool isMain = profile && (slot == profile->MainProfileUrlIdx() || profile->IsEmptyProfileUrl());
  // This local reference keeps the texture alive during the upload even if the window lets go of
  // it. With no picture or no manager, stored stays false and the failure path below runs.
  std::shared_ptr<rt::Texture2D> picture = w->image ? w->image->mainTexture() : nullptr;
  QmAWSMgr* aws = QmAWSMgr::Get();
  bool stored = false;
  if (picture && aws) {
    rt::Routine put = aws->PostProfileImageHttpPut(picture, slot, isMain);
    co_await put;
    // Read at once: the manager's flag belongs to whichever upload ran last, and the slot's
    // request this one queued may start another before the next frame.
    stored = aws->IsCurrentProcessSuccess;
    rt::NextFrame settle;
    co_await settle;
  }
  w = self.Get();
  if (!stored && w) {
    // Nothing changed in the profile: the temporary picture goes and the failure is shown.
    w->DeleteTempImage(false);
    w->CloseWindow();
    QmUIWindowPopupPhotoSelect::ProcessByAfterUpload(false);
  }
  rt::NextFrame end;
  co_await end;
}

void QmUIWindowPopupPhotoPreview::ShowOwnMainPhoto(const std::string& url) {
  Neighbours().SetRoomTopProfileUrl(url);
}

// Applies a changed photo address: first the slot, then the main photo if it is affected, then the
// preview. Without an own profile the first two are skipped and the preview gets an empty address.
void QmUIWindowPopupPhotoPreview::UpdateByChangeUrl(int32_t Idx, const std::string& Url, bool IsMain) {
  CDPopupProfile* popup = CDPopupProfile::Get();
  CDProfile* profile = OwnProfile();
  popup->SetIsShowPreviewButton(true);
  IsFriendPopUp = false;
  // Slots outside this range never reach the profile's list.
  if (profile && Idx >= QmRequestProfileImages::kFirstSlot && Idx <= QmRequestProfileImages::kLastSlot)
    profile->SetProfileUrlByIdx(Idx, Url);
  // Either the slot is the main one already or the reply makes it so. The address is set first,
  // and the main index is read from the profile only afterwards, so the popup gets the new one.
  if (profile && (Idx == popup->MainProfileUrlIdx() || IsMain)) {
    profile->SetMainProfileUrl(Url);
    ShowOwnMainPhoto(profile->GetProfileUrlByIdx(Idx));
    popup->SetMainProfileUrl(profile->MainProfileUrlIdx());
    Neighbours().SetOwnBalloonProfileUrl(Text(profile->MainProfileUrl()));
    Neighbours().UpdateTimelineProfileUrl(Url);
  }
  // The guild mark belongs to the guild office, so its address is stored there and read back for
  // the preview instead of coming from the profile.
  if (Idx == kGuildSlot) {
    CDGuildOffince* office = CDGuildOffince::Get();
    office->SetGuildMarkUrl(Url);
    Neighbours().UpdateGuildOfficeUI();
    SetPreviewUrl(Text(office->GuildMarkURL()));
  } else {
    SetPreviewUrl(profile ? profile->GetProfileUrlByIdx(Idx) : std::string());
  }
  Neighbours().UpdateProfilePopup();
  popup->SetProfileEnable();
}

// Makes an address the main photo. Without an own profile nothing happens, not even the message
// box.
void QmUIWindowPopupPhotoPreview::UpdateBySetMainProfileUrlByOrvik(const std::string& MainProfileUrl) {
  CDProfile* profile = OwnProfile();
  if (!profile) return;
  profile->SetMainProfileUrl(MainProfileUrl);
  CDPopupProfile::Get()->SetMainProfileUrl(profile->MainProfileUrlIdx());
  const std::string main = Text(profile->MainProfileUrl());
  ShowOwnMainPhoto(main);
  Neighbours().SetOwnBalloonProfileUrl(main);
  Neighbours().UpdateTimelineProfileUrl(MainProfileUrl);
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMainChangedBox);
}

// Clears the deleted photo's slot and settles which photo is main now. The reply gives only the
// main slot, so the slot cleared is the one selected when it arrives.
void QmUIWindowPopupPhotoPreview::UpdateByDeleteUrlByOrvik(int32_t CurrentMainProfileUrlIdx) {
  CDProfile* profile = OwnProfile();
  if (!profile) return;
  CDPopupProfile* popup = CDPopupProfile::Get();
  const int32_t selected = popup->CurrentSlotIdx();
  // A slot other than 0 takes over as main: with slot 2 selected and a reply of 1, slot 2 is
  // emptied, slot 1 becomes main and the window stays open. With 0 the main address is cleared as
  // well and the window closes.
  if (CurrentMainProfileUrlIdx != 0) {
    profile->SetProfileUrlByIdx(selected, std::nullopt);
    profile->ChangeMainProfileUrlByIdx(CurrentMainProfileUrlIdx);
    ShowOwnMainPhoto(Text(profile->MainProfileUrl()));
    popup->SetMainProfileUrl(profile->MainProfileUrlIdx());
    Neighbours().SetOwnBalloonProfileUrl(Text(profile->MainProfileUrl()));
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kDeletedBox);
    return;
  }
  profile->SetMainProfileUrl(std::nullopt);
  ShowOwnMainPhoto(std::string());
  profile->SetProfileUrlByIdx(selected, std::nullopt);
  popup->SetMainProfileUrl(profile->MainProfileUrlIdx());
  Neighbours().SetOwnBalloonProfileUrl(Text(profile->MainProfileUrl()));
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kDeletedBox);
  CloseWindow();
}

// Only sends the request for the selected slot; the profile follows in
// UpdateBySetMainProfileUrlByOrvik.
void QmUIWindowPopupPhotoPreview::OnButton_SetMainProfile() {
  QmTask::Get()->Request(
      QmNamedRoutine{"QmRequest._SetMainProfileUrl",
                     QmRequestProfileImages::_SetMainProfileUrl(CDPopupProfile::Get()->CurrentSlotIdx())});
}

// Sends the request only. The photo stays in the profile until UpdateByDeleteUrlByOrvik runs.
void QmUIWindowPopupPhotoPreview::OnButton_DeletePicture() {
  QmTask::Get()->Request(
      QmNamedRoutine{"QmRequest._DeleteProfileUrl",
                     QmRequestProfileImages::_DeleteProfileUrl(CDPopupProfile::Get()->CurrentSlotIdx())});
}

// Closes this window even if there is no select window to open.
void QmUIWindowPopupPhotoPreview::OnButton_ChangePicture() {
  if (QmUIWindowPopupPhotoSelect* select = QmUIMode::WindowPhotoSelect()) select->ShowPhotoSelect();
  CloseWindow();
}

// For another player's photo the arrows go to the neighbours, since the slot index in the popup
// profile pages through the slots used for the player's own photos.
void QmUIWindowPopupPhotoPreview::OnButton_MoveLeft() {
  if (IsFriendPopUp) return Neighbours().MoveProfileFriendButton(false);
  CDPopupProfile::Get()->MoveProfileUrlIdx(-1);
}

void QmUIWindowPopupPhotoPreview::OnButton_MoveRight() {
  if (IsFriendPopUp) return Neighbours().MoveProfileFriendButton(true);
  CDPopupProfile::Get()->MoveProfileUrlIdx(1);
}

// Drops the texture given to ShowPhotoPreview. When there is none it returns early, so a picture
// put up by the loader is left alone.
void QmUIWindowPopupPhotoPreview::DeleteTempImage(bool isApplicationQuit) {
  if (!CurrentTex) return;
  CurrentTex.reset();
  if (image && image->mainTexture()) image->SetMainTexture(nullptr);
  if (!isApplicationQuit) rt::Resources::UnloadUnusedAssets();
}

// Returns the flags to their own-photo state, so a friend's preview doesn't affect the next
// opening. After a failed upload the temporary picture is already gone and the first call does
// nothing.
void QmUIWindowPopupPhotoPreview::OnHideAfter() {
  DeleteTempImage(false);
  IsFriendPopUp = false;
  CDPopupProfile::Get()->SetIsShowPreviewButton(true);
  if (QmUIUrlImageLoader* loader = m_UrlLoader.Get()) loader->ReleaseLoadedTexture();
}

// Passes true to skip collecting unused assets while the application shuts down.
void QmUIWindowPopupPhotoPreview::OnApplicationQuit() { DeleteTempImage(true); }
