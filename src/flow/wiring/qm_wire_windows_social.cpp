#include "flow/wiring/qm_client_wiring.h"

#include <memory>
#include <string>
#include <vector>

#include "characters/control/qm_skel_anim_control.h"
#include "context/qm_context_tutorial.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/qm_play_start.h"
#include "requests/qm_request.h"
#include "requests/qm_request_heart.h"
#include "requests/qm_request_visit.h"
#include "requests/qm_request_shop.h"
#include "tutorial/qm_tutorial_answers.h"
#include "tutorial/qm_tutorial_manager.h"
#include "tutorial/qm_tutorial_seams.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/photo/qm_photo_preview_answers.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"
#include "ui/windows/quest/qm_ui_window_level_up_result.h"
#include "ui/windows/social/qm_ui_window_block_friend.h"
#include "ui/windows/social/qm_ui_window_friend.h"
#include "ui/windows/social/qm_ui_window_friend_add.h"
#include "ui/windows/social/qm_ui_window_friend_room_top.h"
#include "ui/windows/social/qm_ui_window_nick_name_change.h"
#include "ui/windows/social/qm_ui_window_popup_edit.h"
#include "ui/windows/social/qm_ui_window_popup_edit_message.h"
#include "ui/windows/social/qm_ui_window_popup_friend_profile.h"
#include "ui/windows/social/qm_ui_window_popup_profile.h"
#include "ui/windows/social/qm_ui_window_post_box.h"
#include "ui/windows/qm_ui_window_main_menu.h"
#include "ui/windows/social/qm_ui_window_channel.h"
#include "network/qm_net_orvik_msg_post.h"
#include "requests/qm_request_benefits.h"
#include "requests/qm_request_chat.h"
#include "context/social/cd_friend.h"
#include "ui/windows/dress_room/qm_dress_room_neighbours.h"
#include "ui/slots/common/qm_slot_tutorial.h"
#include "ui/windows/start_steps/qm_start_of_play_steps.h"
#include "ui/windows/item/qm_get_item_mgr.h"

namespace {

// The dress room offers the nickname change after a character edit; its other neighbours
// belong to other families and keep the fallback's answers here.
class SocialDressRoomNeighbours final : public QmDressRoomNoNeighbours {
 public:
  void OpenNickNameChange() override {
    if (QmUIWindowNickNameChange* w = QmUIWindowNickNameChange::Get()) QmUIWindow::ShowWindow(w);
  }
};

QmTutorialManager* RunningTutorial() {
  return QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr;
}

void WireTutorial() {
  UITutorialSeam().Install(std::make_shared<QmTutorialUIAnswers>());
  SlotTutorialSeam().Install(std::make_shared<QmTutorialSlotAnswers>());
  ContextTutorialSeam().Install(std::make_shared<QmTutorialContextAnswers>());
  CharSeatTutorialSeam().Install(std::make_shared<QmTutorialCharSeatAnswers>());
  TutorialItemBuySeam().Install(QmTutorialItemBuy([](int32_t itemId) {
    if (QmTutorialManager* m = RunningTutorial()) m->CheckTutorialItemBuy(itemId);
  }));
  TutorialResponseRecordSeam().Install(QmTutorialResponseRecord([](const rt::TypeInfo& resType) {
    if (QmTutorialManager* m = RunningTutorial()) m->SetResStatus(resType);
  }));
  TutorialReadySeam().Install(QmTutorialReady([] {
    QmTutorialManager* m = QmTutorialManager::GET();
    return !m || m->IsTutorialReady;
  }));
  TutorialStartFromLoginSeam().Install(QmTutorialStartFromLogin([] {
    QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::Get();
    return status && status->PlayStart().IsStartFromLogin;
  }));
  // The where-to-get navigator's market move names the item the tutorial's market step searches.
  GetItemTutorialMarketKeywordSeam().Install(std::function<void(const std::string&)>([](const std::string& keyword) {
    if (QmTutorialManager* m = RunningTutorial()) m->Market_SearchKeyword = keyword;
  }));
}

}  // namespace

void QmWireWindowsSocial() {
  WireTutorial();
  NicknameChangedSeam().Install(QmNicknameChanged([](const ChangeNicknameRes& res) {
    if (QmUIWindowNickNameChange* w = QmUIWindowNickNameChange::Get()) w->OnResChangeNickname_Orvik(res);
  }));
  DressRoomNeighboursSeam().Install(std::make_shared<SocialDressRoomNeighbours>());
  PhotoPreviewNeighboursSeam().Install(MakeQmPhotoPreviewAnswers());
  FriendRoomTopHeartsSeam().Install(QmFriendRoomTopHearts([](const UserHarvestFriendHeart& info, int32_t count) {
    if (QmUIWindowFriendRoomTop* bar = QmUIWindowFriendRoomTop::Get()) bar->UpdateTodayHeartCount(info, count);
  }));
}
