/*
 * Passes a new profile image address, and the refreshes that go with it, to the room top window,
 * the edge pointer, the timeline windows, the guild office and the profile pop-ups. Each method
 * looks up its target when called and does nothing if there is none, so the object keeps no state
 * and its methods can be called in any order.
 */
#include "ui/windows/photo/qm_photo_preview_answers.h"

#include <string>

#include "characters/handler/qm_object_handler.h"
#include "characters/titles/qm_character_titles.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/guild/qm_ui_window_guild_office.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"
#include "ui/windows/social/qm_ui_window_popup_friend_profile.h"
#include "ui/windows/home_edit/qm_ui_window_room_top.h"
#include "ui/windows/social/qm_ui_window_popup_profile.h"
#include "ui/windows/timeline/qm_ui_window_timeline_hashtag.h"
#include "ui/windows/timeline/qm_ui_window_timeline_main.h"
#include "ui/windows/timeline/qm_ui_window_timeline_post.h"

namespace {

class PhotoPreviewAnswers final : public IQmPhotoPreviewNeighbours {
 public:
  void SetRoomTopProfileUrl(const std::string& url) override {
    if (QmUIWindowRoomTop* top = QmUIMode::WindowRoomTop()) top->SetProfileImageToUrl(url);
  }
  // The pointer at the screen's edge toward the own avatar, when it has one.
  void SetOwnBalloonProfileUrl(const std::string& url) override {
    QmObjectHandler* me = QmObjectHandler::UniqueRoomCharHandler();
    // Two lookups may fail here: without an own character the conditional gives null, and a
    // character may have no pointer.
    if (IQmCharacterEdgePointer* pointer = me ? me->Titles().OuterBallon() : nullptr) pointer->SetProfileIcon(url);
  }
  // The player's own rows in the timeline windows that are shown.
  void UpdateTimelineProfileUrl(const std::string& url) override {
    // The null test has to come before IsShowWindow. A window that exists but is hidden is skipped
    // and keeps its old rows.
    if (QmUIWindowTimelineMain* main = QmUIMode::WindowTimelineMain(); main && main->IsShowWindow())
      main->UpdateMyProfileUrl(url);
    if (QmUIWindowTimelinePost* post = QmUIMode::WindowTimelinePost(); post && post->IsShowWindow())
      post->UpdateMyProfileUrl(url);
    if (QmUIWindowTimelineHashTagResult* tags = QmUIMode::WindowTimelineHashTagResult(); tags && tags->IsShowWindow())
      tags->UpdateMyProfileUrl(url);
  }
  void UpdateGuildOfficeUI() override {
    // Only an office already made redraws; none is made for it.
    if (QmUIWindowGuildOffice* office = QmUIWindowGuildOffice::Get()) office->UpdateGuildOfficeUI();
  }
  void UpdateProfilePopup() override {
    // No address is passed here, unlike in the methods above; the pop-up is only told to set its
    // picture again.
    if (QmUIWindowPopupProfile* w = QmUIWindowPopupProfile::Get()) w->SetProfileUrl();
  }
  void MoveProfileFriendButton(bool next) override {
    if (QmUIWindowPopupFriendProfile* w = QmUIWindowPopupFriendProfile::Get()) w->MoveProfileFriendButton(next);
  }
};

}  // namespace

// Each call makes a new object, which costs little as it has no fields.
std::shared_ptr<IQmPhotoPreviewNeighbours> MakeQmPhotoPreviewAnswers() { return std::make_shared<PhotoPreviewAnswers>(); }
