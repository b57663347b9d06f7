#pragma once
// The room list (window type Buy_Room_Main, UI mode SubRoom_List): a buy tab with every room on
// sale and a manage tab with the rooms the player owns, built into the room rows. The rows' view
// (location or icon) and the new tags of freshly bought rooms are shared by every row for the
// whole run.

#include <cstdint>
#include <set>
#include <vector>

#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui/slots/economy/qm_room_list_view.h"

class QmUILayoutScrollView;
class QmUILayoutItem;
class QmUISwipeToggle;
namespace rt::ui {
class UIToggle;
}

class QmUIWindowRoomList : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRoomList);
  QmUIWindowRoomList();
  ~QmUIWindowRoomList() override;

  static constexpr int32_t kRoomShopTab = 501;

  // Shared by every row, for the whole run; the new tags are CDRoomList's.
  static inline bool ON_LocationView = true;
  static bool HasNewTag(int32_t uniqueKey);
  static void ResetStatics();

  rt::Ref<rt::GameObject> BuyRoomRoot, HavRoomRoot, HavRoomNone, NewTagRootOn, NewTagRootOff;
  rt::Ref<QmUILayoutScrollView> BuyRoomLayout, HavRoomLayout;
  rt::Ref<QmUISwipeToggle> ToggleViewLocation;
  rt::Ref<rt::ui::UIToggle> TabBuy, TabManage;
  std::vector<QmUILayoutItem*> m_items;
  eRoomListTabType m_CurrentTabType = eRoomListTabType::None;
  bool m_bClearNewTags = false;

  void RefreshBuyInfos();
  void RefreshHavInfos();
  void UpdateRequestSelectTabByType(eRoomListTabType tabType, bool instants);
  void OnValueChange_LocationToggle();
  // The tab buttons of the template.
  void OnTab_Buy() { UpdateRequestSelectTabByType(eRoomListTabType::Buy, false); }
  void OnTab_Manage() { UpdateRequestSelectTabByType(eRoomListTabType::Manage, false); }
  void OnLayoutScrollView_DragStart() { StopTweenerAll(); }
  void OnLayoutScrollView_DragFinish() { ResetTweenerToBeginning(); }

  static QmUIWindowRoomList* Current();
  // What the rows' records are given: the location view, the new marks, and the swap, upgrade
  // and name windows their buttons open.
  static QmRoomListView RowView();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void UpdateTagInfo();
  void UpdateLayoutScroll(eRoomListTabType tabType);
  void UpdateLayoutScroll_Buy();
  void UpdateLayoutScroll_Hav();
  void ResetTweenerToBeginning();
  void StopTweenerAll();
  void SetTabToggles(eRoomListTabType tabType, bool instant);
  static void InitRows(QmUILayoutScrollView* list);
};
