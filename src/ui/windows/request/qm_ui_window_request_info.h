#pragma once
// The details of one board request (window type Request_Info): the requested item with the
// player's count, the requester (an NPC with its speech balloon, a friend with photo and look,
// or the player's own avatar), the NPC rewards with their buff bonus, and the buttons to fill,
// give up, cancel or collect it, to look up where the item is had, to open the friend's profile
// and to share an own request. After the server confirms a fill, a short sequence plays under
// the request-accept input lock: reward fly-outs, the requester's thanks, then the board refresh
// and any level-up window. Which parts show is CDRequestInfo's to decide.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/base/signal.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"

enum class eRequestType : int32_t;
class CDRequestItem;
class QmUIBaseItemSlotInfo;
class QmUIChildWidgetAlign;
class QmUIUrlImageLoader;
struct LevelUpInfo;
struct UserDressroomItem;
struct UserPlayerRequest;
struct UserProfile;
namespace Quenmar::GameData {
class DBC_RequestData;
}
namespace rt::ui {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace rt::ui

class QmUIWindowRequestInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRequestInfo);
  using _OnButtonAccept = std::function<bool(eRequestType)>;
  using _OnButtonGiveUp = std::function<bool(eRequestType)>;
  // The reward widgets by position: 0 experience, 1 gold, 2 hearts, 3 cash, 4 affinity, 5..7 items.
  static constexpr int kExp = 0, kGold = 1, kHeart = 2, kCash = 3, kAffinity = 4, kFirstItem = 5, kRewardWidgets = 8;
  static constexpr float kBalloonSeconds = 2, kNpcThanksSeconds = 2, kFriendThanksSeconds = 1;

  QmUIWindowRequestInfo();
  static QmUIWindowRequestInfo* Existing();
  // The details shown again for their last request when made and hidden; closed wherever shown.
  static void ShowAgain();
  static void CloseForceWhereShown();

  _OnButtonAccept onButtonAccept;
  _OnButtonGiveUp onButtonGiveUp;
  rt::Ref<rt::GameObject> m_CharacterObjectHandler;
  rt::Ref<rt::Component> m_ItemObjectHandler;
  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  rt::Ref<rt::ui::UILabel> m_ItemCountLabel;
  rt::Ref<QmUIChildWidgetAlign> m_RewardAlign;
  std::vector<rt::Ref<rt::ui::UIWidget>> m_NpcRewardWidgets;
  std::vector<rt::Ref<rt::ui::UILabel>> m_NpcRewardLabels;
  rt::Ref<rt::ui::UILabel> m_NpcRewardBuffExpLabel, m_NpcRewardBuffGoldLabel, m_NpcRewardBuffGFLabel;
  std::vector<rt::Ref<rt::ui::UISprite>> m_RewardItemSprite;
  rt::Ref<rt::GameObject> m_NpcDialogue, m_ReplyNpcDialogue;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite;

  eRequestType RequestType{};
  std::shared_ptr<CDRequestItem> m_CurrentRequestItem;
  // The request of each kind the window shows (a friend's with its owner's profile and look).
  std::shared_ptr<CDRequestItem> m_FriendData;
  std::shared_ptr<UserProfile> m_FriendProfile;
  std::vector<std::shared_ptr<UserDressroomItem>> m_FriendItems;
  std::shared_ptr<CDRequestItem> m_NpcData;
  std::shared_ptr<CDRequestItem> m_CurrentUserData;
  std::vector<std::shared_ptr<LevelUpInfo>> _resLevelUpInfo_Orvik;

  void SetRequestInfoByNpc(const std::shared_ptr<CDRequestItem>& npc);
  void SetRequestInfoByFriend(const std::shared_ptr<CDRequestItem>& request, std::shared_ptr<UserProfile> profile,
                              std::vector<std::shared_ptr<UserDressroomItem>> equipped);
  void SetRequestInfoByUser(const std::shared_ptr<CDRequestItem>& own);
  void ShowWindowForce();
  void CloseWindowForce();
  void UpdateUIByItemChange();
  void UpdateByShareTimeLine();
  // The server's fill answers: the sequences end with the level-ups the answer brought.
  void AfterOrvikNpcAcceptProcess(int32_t RequestDataId, bool IsAddPost,
                                  std::vector<std::shared_ptr<LevelUpInfo>> levelUps);
  void AfterOrvikFriendAcceptProcess(std::shared_ptr<UserPlayerRequest> completeRequest,
                                     std::vector<std::shared_ptr<LevelUpInfo>> levelUps);
  std::string RequestId_Orvik() const;
  int32_t CurrentRequestRequireCount() const;
  void SetNpcRewardShowAfter();
  // The NPC reward of a group as the details show it: the base amount, and the bonus the buffs add.
  const Quenmar::GameData::DBC_RequestData* ShownRequestData() const;

  void OnButton_RequestAccept();
  void OnButton_RequestReceive();
  void OnButton_RequestGiveUp();
  void OnButton_ShowFriendProfile();
  void OnButton_ShowGetItemInfo();
  void OnButton_Share();
  void OnButton_Share_Disable();
  void OnButton_NpcDialogueSelfDisable();
  void OnButton_Close();

  bool IsSequenceRunning() const { return acceptHold_.has_value(); }

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnShowActionFinish() override;
  void OnHideAfter() override;

 private:
  bool RequestAccept(eRequestType type);
  bool RequestGiveUp(eRequestType type);
  bool RequestCancel(eRequestType type);
  bool RequestReceive(eRequestType type);
  void SendGiveUp();
  void SetItem(const CDRequestItem& request);
  void SetItemCountInfo();
  void ShowRequesterName();
  void SetNpcReward();
  void ShowNpcBalloon();
  void HideBalloons();
  void ShowNpcReward(const Quenmar::GameData::DBC_RequestData& row);
  void ShowFriendReward(int64_t price, int32_t itemId, int32_t itemCount);
  void ShowStoredLevelUps();
  void RaiseAcceptLock();
  rt::Routine NpcAcceptSequence(int32_t requestDataId, bool isAddPost);
  rt::Routine FriendAcceptSequence(std::shared_ptr<UserPlayerRequest> completed);
  rt::Routine BalloonTimer();
  void FinishSequence(bool isAddPost);
  bool IsVisiting() const;

  std::optional<QmPacketWaitHold> acceptHold_;
  rt::RoutineHandle balloonTimer_;
  bool balloonPending_ = false;
  rt::RoutineHandle sequence_;
  // CDRequestInfo's asks and replies, heard for the window's life.
  std::vector<rt::ScopedConnection> heard_;
};
