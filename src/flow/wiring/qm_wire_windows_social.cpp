#include "flow/wiring/qm_client_wiring.h"

#include <memory>
#include <string>
#include <vector>

#include "characters/control/qm_skel_anim_control.h"
#include "context/qm_context_tutorial.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_global_game_status_mgr.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "network/messages/chat_messages.h"
#include "requests/qm_request.h"
#include "requests/qm_request_heart.h"
#include "requests/qm_request_visit.h"
#include "social/qm_space_world.h"
#include "social/qm_square_mgr.h"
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
#include "ui/windows/social/qm_ui_window_square_chat.h"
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

// The plaza's chat lines go to the plaza chat window; other spaces' lines, the pet catch and the
// focus menus go on to what was installed before.
class SquareChatWindows final : public IQmSpaceWindows {
 public:
  explicit SquareChatWindows(std::shared_ptr<IQmSpaceWindows> below)
      : below_(below ? std::move(below) : std::make_shared<QmSpaceChatLog>()) {}
  void ClearChatList(FieldType space) override {
    if (QmUIWindowSquareChat* w = Chat(space)) return w->ClearChatList();
    below_->ClearChatList(space);
  }
  void AddChatLine(FieldType space, const QmSpaceChatLine& line) override {
    QmUIWindowSquareChat* w = Chat(space);
    if (!w) return below_->AddChatLine(space, line);
    using Kind = QmSpaceChatLine::Kind;
    switch (line.kind) {
      case Kind::Message:
      case Kind::History: {
        QmSquareMgr* square = QmSquareMgr::Get();
        auto sender = square ? square->GetChannelPlayer(line.senderId) : nullptr;
        if (!sender) return;
        Message2Csm message;
        message.messageId = line.messageId;
        message.senderId = line.senderId;
        message.message = line.text;
        w->AddChatMessage_New(message, *sender, line.kind == Kind::History);
        return;
      }
      case Kind::Emotion: {
        Emotion2Csm emotion;
        emotion.messageId = line.messageId;
        emotion.senderId = line.senderId;
        emotion.emotionId = std::to_string(line.emotionId);
        emotion.targetPlayerId = line.targetPlayerId;
        w->AddChatMessage_New(emotion, Quenmar::GameData::DBC_UserEmotion::GetData(line.emotionId, false), line.nickname);
        return;
      }
      case Kind::Notice: w->AddChatMessage(line.text); return;
    }
  }
  void SetChatNotice(FieldType space, const std::string& text) override {
    if (QmUIWindowSquareChat* w = Chat(space)) w->notice = text;
    else below_->SetChatNotice(space, text);
  }
  bool IsPetCatchShown() const override { return below_->IsPetCatchShown(); }
  void AddPetCatchLine(const QmSpaceChatLine& line) override { below_->AddPetCatchLine(line); }
  void ShowNotice(const std::string& text) override { below_->ShowNotice(text); }
  std::vector<std::string> ShownFocusMenuPlayers() const override { return below_->ShownFocusMenuPlayers(); }
  void CloseFocusMenus() override { below_->CloseFocusMenus(); }

 private:
  static QmUIWindowSquareChat* Chat(FieldType space) {
    return space == FieldType::Square ? QmUIWindowSquareChat::Get() : nullptr;
  }
  std::shared_ptr<IQmSpaceWindows> below_;
};

// The claim replies go to the post box; the gift and M-point windows' replies go on below.
class PostBoxBenefits final : public QmBenefitWindowsLayer {
 public:
  using QmBenefitWindowsLayer::QmBenefitWindowsLayer;
  void BenefitReceived(const GetAttachedBenefitRes& res) override {
    if (QmUIWindowPostBox* w = QmUIWindowPostBox::Get()) w->BenefitReceived(res);
  }
  void BenefitsReceived(const GetAttachedBenefitsRes& res) override {
    if (QmUIWindowPostBox* w = QmUIWindowPostBox::Get()) w->Res_GetAttachedBenefits_Orvik(res);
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
    return status && status->IsStartFromLogin;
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
  SpaceWindowsSeam().Install(std::make_shared<SquareChatWindows>(SpaceWindowsSeam().Installed()));
  BenefitWindowsSeam().Install(std::make_shared<PostBoxBenefits>(BenefitWindowsSeam().Installed()));
  FriendRoomTopHeartsSeam().Install(QmFriendRoomTopHearts([](const UserHarvestFriendHeart& info, int32_t count) {
    if (QmUIWindowFriendRoomTop* bar = QmUIWindowFriendRoomTop::Get()) bar->UpdateTodayHeartCount(info, count);
  }));
}
