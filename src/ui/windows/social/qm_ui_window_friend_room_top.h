#pragma once
// The bar at the top of a visited home: a strip of the player's friends (or of the players who
// visited the own home), the previous and next friend of the friend order, the follow, profile,
// present and go-home buttons. It binds CDVisitInfo; every move to another home is a new visit.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/routine.h"
#include "runtime/engine/math/vector2.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UIToggle;
}
class OrvikFriendInfo;
class QmUILayoutGroup;
class QmUILayoutScrollView;
class QmUISubState;
class QmUITweenAnimPlayer;
class QmUIUrlImageLoader;
struct FriendInfo;
struct UserHarvestFriendHeart;
struct UserVisitHistoryEx;
struct VisitToOtherHomeRes;

class QmUIWindowFriendRoomTop : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowFriendRoomTop);
  QmUIWindowFriendRoomTop();

  // Game texts of the empty strip.
  static constexpr int32_t kDsc_friend_none = 1117;
  static constexpr int32_t kDsc_visitor_none = 1118;
  static constexpr int32_t kSummary_visitAction_searchFriendList = 14;

  rt::Ref<QmUISubState> UISubState;
  float TodayMsgShowTime = 5;
  rt::Ref<QmUITweenAnimPlayer> OpenTodayMsg, CloseTodayMsg, FriendList;
  rt::Ref<QmUILayoutScrollView> FriendLayoutScrollView;
  rt::Ref<rt::ui::UIToggle> ToggleFriend, ToggleMyVisitor, ToggleSort;
  rt::Ref<QmUIUrlImageLoader> PrevUrl, NextUrl;

  // The rows of the latest build.
  std::vector<std::shared_ptr<QmUILayoutItem>> FriendItemDatas;
  std::shared_ptr<QmUILayoutGroup> HorizontalGroup;
  rt::Vector2 ScrollPositionMyFriend;
  // The list the strip is built from: the shared friend list or the visitors.
  std::vector<std::shared_ptr<OrvikFriendInfo>> OrvikFriends;
  // The visitors of this visitors-tab opening, every page received so far.
  std::vector<std::shared_ptr<OrvikFriendInfo>> OrvikVisits;
  bool bMyFriendVisit = true;
  bool bReqVisitlist = false;
  int32_t offest = 0;
  bool bShowGiftTag = true;

  // The window, made on first use; none without the window manager.
  static QmUIWindowFriendRoomTop* Get();

  // A home just loaded (the visit's loading step).
  void UserVisit(const VisitToOtherHomeRes& res);
  // The visited player's relation and present flags; a null record changes nothing.
  void UpdateVisitFriendInfo_Orvik(const std::shared_ptr<FriendInfo>& info);
  void UpdateList();
  // A page of the own home's visitors (heard from the visit context while shown).
  void Res_GetVisitHistory_Orvik(const std::vector<std::shared_ptr<UserVisitHistoryEx>>& historys);
  void UpdateTodayHeartCount(const UserHarvestFriendHeart& harvestHeartInfo, int32_t count);
  // The player ate in the visited home (heard while shown).
  void UpdateEatFood();
  void StateFriendVisit() { bMyFriendVisit = true; }
  void StateMyVisitor() { bMyFriendVisit = false; }

  void OnOpenList();
  void OnClickFriendList();
  void OnClickMyVisitorList();
  void OnClickSortToggle();
  void OnPrevVisit();
  void OnNextVisit();
  // Home through the loading screen; the strip folds first, whoever takes the way home.
  void OnMyRoom();
  void OnFriendAdd();
  void OnClickProfile();
  void OnTodayMessage();
  void OnToggle_RandomCharMoveProcess() {}

  void ClearLayoutScrollView(bool withDrawItem) override;

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnShowActionFinish() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  void UpdateShortcut(const std::string& visitUserID);
  void SetTabToggles();
  void EmptyStrip();
  void BuildSkeleton(QmUILayoutScrollView& strip);
  void UseSortedFriends();
  bool IsHeartSortOn() const;
  void RequestVisitorPage();
  std::vector<std::shared_ptr<OrvikFriendInfo>>& ListOfVisited();
  rt::Routine TodayMessageWait();

  void FoldForMyRoom();

  rt::RoutineHandle todayMessage_;
};
