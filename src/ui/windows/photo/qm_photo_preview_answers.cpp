#include "ui/windows/photo/qm_photo_preview_answers.h"

#include <string>

#include "ui/windows/guild/qm_guild_window_ports.h"
#include "ui/windows/guild/qm_ui_window_guild_office.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"
#include "ui/windows/social/qm_ui_window_popup_friend_profile.h"
#include "ui/windows/social/qm_ui_window_popup_profile.h"

namespace {

// The home top bar's picture, the own avatar's off-screen balloon and the own timeline rows have
// no window in the client that takes a new picture yet: those three stay unanswered.
class PhotoPreviewAnswers final : public IQmPhotoPreviewNeighbours {
 public:
  void SetRoomTopProfileUrl(const std::string&) override {}
  void SetOwnBalloonProfileUrl(const std::string&) override {}
  void UpdateTimelineProfileUrl(const std::string&) override {}
  void UpdateGuildOfficeUI() override {
    // Only an office already made redraws; none is made for it.
    if (QmUIWindowGuildOffice* office = find_.office ? find_.office(false) : nullptr) office->UpdateGuildOfficeUI();
  }
  void UpdateProfilePopup() override {
    if (QmUIWindowPopupProfile* w = QmUIWindowPopupProfile::Get()) w->SetProfileUrl();
  }
  void MoveProfileFriendButton(bool next) override {
    if (QmUIWindowPopupFriendProfile* w = QmUIWindowPopupFriendProfile::Get()) w->MoveProfileFriendButton(next);
  }

 private:
  QmGuildMemberWindowFinder find_ = QmGuildMemberWindowFinder::Screen();
};

}  // namespace

std::shared_ptr<IQmPhotoPreviewNeighbours> MakeQmPhotoPreviewAnswers() { return std::make_shared<PhotoPreviewAnswers>(); }
