/*
 * Fills the buy and manage pages of the room window and keeps their rows current. OnAwakeUI picks
 * the first tab, OnShowAfter builds its page through UpdateLayoutScroll, and a tab change builds
 * the other one the same way. Both pages share m_items, so m_CurrentTabType must name the row type
 * that m_items holds before rows are refreshed or animated. Signals from CDRoomList and the
 * location toggle redraw the rows in place, without a new build. OnHideAfter drops the rows and
 * settles the new tags that the manage tab has shown.
 */
#include "ui/windows/home_edit/qm_ui_window_room_list.h"

#include <algorithm>

#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "assets/qm_reset_stage.h"
#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/home/cd_room_info.h"
#include "context/home/cd_room_list.h"
#include "context/edit/cd_room_swap.h"
#include "context/user/cd_user.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui/slots/economy/qm_ui_layout_room_buy.h"
#include "ui/slots/economy/qm_ui_layout_room_hav.h"
#include "ui/windows/home_edit/qm_ui_window_room_name_edit.h"
#include "ui/windows/home_edit/qm_ui_window_room_upgrade.h"

RT_RECORD(QmUIWindowRoomList, QmUIWindow, RT_FIELD(BuyRoomRoot), RT_FIELD(HavRoomRoot), RT_FIELD(HavRoomNone),
          RT_FIELD(NewTagRootOn), RT_FIELD(NewTagRootOff), RT_FIELD(BuyRoomLayout), RT_FIELD(HavRoomLayout),
          RT_FIELD(ToggleViewLocation), RT_FIELD(TabBuy), RT_FIELD(TabManage))
QM_UI_WINDOW_REGISTER(WindowRoomList, Buy_Room_Main, QmUIWindowRoomList)

#define QM_UI_WINDOW_ROOM_LIST_MESSAGES(X) X(OnValueChange_LocationToggle) X(OnTab_Buy) X(OnTab_Manage)
RT_MESSAGE_NAMES(QmUIWindowRoomListMessages, QM_UI_WINDOW_ROOM_LIST_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_WINDOW_ROOM_LIST_MESSAGES)
RT_GLOBAL_RESET(kQmResetStageFeatures, "QmUIWindowRoomList::ResetStatics", &QmUIWindowRoomList::ResetStatics)

using Quenmar::GameData::DBC_ShopGoods;

namespace {

// The slot is a function-local static, so it exists from the first call on, whichever of the
// constructor, Current or the global reset comes first.
rt::Ref<QmUIWindowRoomList>& CurrentList() {
  static rt::Ref<QmUIWindowRoomList> list;
  return list;
}

constexpr int32_t kFieldTypeRoom = 2;

// Calls one method on the rows of type Row. Null items and items that draw another type are passed
// over, so a call with the wrong Row type does nothing instead of failing.
template <class Row>
void ForRows(const std::vector<QmUILayoutItem*>& items, void (Row::*call)()) {
  for (QmUILayoutItem* item : items)
    if (Row* row = item ? dynamic_cast<Row*>(item->GetDrawItem()) : nullptr) (row->*call)();
}

}  // namespace

QmUIWindowRoomList::QmUIWindowRoomList() {
  CurrentList() = this;
  RT_MESSAGE_METHODS(QmUIWindowRoomListMessages, QM_UI_WINDOW_ROOM_LIST_MESSAGES);
}

QmUIWindowRoomList::~QmUIWindowRoomList() {
  // Only the window that still holds the slot empties it. If a second list was made before this
  // one is destroyed, the slot already points to the second and must stay.
  if (CurrentList().Get() == this) CurrentList() = nullptr;
}

QmUIWindowRoomList* QmUIWindowRoomList::Current() {
  if (QmUIWindowRoomList* list = CurrentList().Get()) return list;
  // With no list in the slot the mode's getter is asked, but only once the window manager exists.
  // Callers must be ready for null.
  return QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist() ? QmUIMode::WindowRoomList() : nullptr;
}

bool QmUIWindowRoomList::HasNewTag(int32_t uniqueKey) { return CDRoomList::Get()->HasNewTag(uniqueKey); }

// Puts the shared state back to what a fresh run starts with: the location view on, as in its
// initializer, and no current list.
void QmUIWindowRoomList::ResetStatics() {
  ON_LocationView = true;
  CurrentList() = nullptr;
}

// Only the first draw item found becomes the row template. A list that already has a template is
// left alone, so a repeated call changes nothing.
void QmUIWindowRoomList::InitRows(QmUILayoutScrollView* list) {
  // The row template sits inactive below its list.
  if (!list || !list->m_LayoutBasePrefab.empty()) return;
  auto rows = list->GetGameObject()->GetComponentsInChildren<QmUILayoutDrawItem>(true);
  if (rows.empty()) return;
  list->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(rows.front()), 0, 0, 0});
  list->InitBasePrefab(true);
}

// Only chooses the tab and sets its toggles; the rows are built later, in OnShowAfter. A player
// whose home has a room starts on Manage. With no room, no home or no user yet, the start is Buy.
void QmUIWindowRoomList::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  InitRows(BuyRoomLayout.Get());
  InitRows(HavRoomLayout.Get());
  UpdateTagInfo();
  CDUser* user = ClientData::MyUser();
  m_CurrentTabType = user && user->Home && user->Home->HasRoom() ? eRoomListTabType::Manage : eRoomListTabType::Buy;
  SetTabToggles(m_CurrentTabType, true);
}

void QmUIWindowRoomList::SetTabToggles(eRoomListTabType tabType, bool) {
  // Set without their change lists: the page is built by the caller.
  if (TabBuy) TabBuy->Set(tabType == eRoomListTabType::Buy, false);
  if (TabManage) TabManage->Set(tabType == eRoomListTabType::Manage, false);
}

void QmUIWindowRoomList::UpdateTagInfo() {
  const bool tagged = CDRoomList::Get()->HasNewTags();
  if (NewTagRootOn) NewTagRootOn->SetActive(tagged);
  if (NewTagRootOff) NewTagRootOff->SetActive(tagged);
}

void QmUIWindowRoomList::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The room requests: the owned rows redraw, a bought room's tag and the rows on sale.
  CDRoomList* rooms = CDRoomList::Get();
  // Both refreshes return at once while m_items is empty, so a signal that comes before
  // OnShowAfter has built the rows is harmless.
  ListenWhileShown(rooms->OnOwnedRoomsChanged().Connect([this] { RefreshHavInfos(); }));
  ListenWhileShown(rooms->OnRoomBought().Connect([this] { RefreshBuyInfos(); }));
}

void QmUIWindowRoomList::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // The drag callbacks are stored in the scroll views, not in this window, so they hold a Ref and
  // test it before each use.
  rt::Ref<QmUIWindowRoomList> self(this);
  for (QmUILayoutScrollView* list : {BuyRoomLayout.Get(), HavRoomLayout.Get()}) {
    if (!list) continue;
    list->onDragStarted = [self] {
      if (self) self->OnLayoutScrollView_DragStart();
    };
    list->onDragFinished = [self] {
      if (self) self->OnLayoutScrollView_DragFinish();
    };
  }
  // ON_LocationView is static and outlives a single showing, so the toggle is set from it each
  // time the window shows.
  if (ToggleViewLocation) ToggleViewLocation->Set(ON_LocationView, true);
  UpdateLayoutScroll(m_CurrentTabType);
}

void QmUIWindowRoomList::UpdateLayoutScroll(eRoomListTabType tabType) {
  if (BuyRoomRoot) BuyRoomRoot->SetActive(tabType == eRoomListTabType::Buy);
  if (HavRoomRoot) HavRoomRoot->SetActive(tabType == eRoomListTabType::Manage);
  // Tags marked as seen are cleared before the new page is built. For example, opening Manage with
  // one tagged room draws its mark and sets the flag; the switch to Buy then lands here, clears
  // the tag and hides the tab marks.
  if (m_bClearNewTags) {
    m_bClearNewTags = false;
    CDRoomList::Get()->ClearNewTags();
    UpdateTagInfo();
  }
  if (tabType == eRoomListTabType::Buy) {
    UpdateLayoutScroll_Buy();
  } else if (tabType == eRoomListTabType::Manage) {
    UpdateLayoutScroll_Hav();
    // The new tags are seen once on this tab.
    m_bClearNewTags = CDRoomList::Get()->HasNewTags();
  }
}

// The record gets functions instead of values, so a row that redraws asks for the view and tags as
// they are then. None of them captures this window, so a record may outlive it. A missing upgrade
// or name window makes the button do nothing.
QmRoomListView QmUIWindowRoomList::RowView() {
  QmRoomListView view;
  view.isLocationView = [] { return ON_LocationView; };
  view.isNew = [](int32_t roomKey) { return HasNewTag(roomKey); };
  view.swap = [](const std::shared_ptr<CDRoomInfo>& room) { CDRoomSwap::Get()->Ask(room); };
  view.upgrade = [](const std::shared_ptr<CDRoomInfo>& room) {
    if (QmUIWindowRoomUpgrade* upgrade = QmUIWindowRoomUpgrade::Current()) upgrade->ShowWindow(room);
  };
  view.rename = [](int32_t roomKey, const std::string& currentName) {
    if (QmUIWindowRoomNameEdit* names = QmUIWindowRoomNameEdit::Current()) names->ShowSetRoomName(roomKey, currentName);
  };
  return view;
}

void QmUIWindowRoomList::UpdateLayoutScroll_Buy() {
  QmUILayoutScrollView* list = BuyRoomLayout.Get();
  if (!list) return;
  QmUILayoutScrollView::Records records;
  // A row is made for goods of shop tab kRoomShopTab that are not test data. Without game data the
  // records stay empty and the list is laid out with zero rows.
  if (const Quenmar::GameData::QmNetGameData* data = Quenmar::GameData::QmNetGameData::Get())
    for (const DBC_ShopGoods* goods : data->GetRoomShopGoodsData())
        if (goods && goods->TabID() == kRoomShopTab && !goods->IsTestData()) {
          auto record = std::make_shared<QmUILayoutRoomBuy::ItemSlotData>(goods);
          record->view = RowView();
          records.push_back(std::move(record));
        }
  list->ClearStartPosition();
  list->ClearLayout(false);
  list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
  list->RefreshScrollView(true, false);
  // m_items holds plain pointers to the list's items, so it must be fetched again after each
  // build. The tweens are reset after that, because they run over m_items.
  m_items = list->GetLayoutItems();
  ResetTweenerToBeginning();
}

void QmUIWindowRoomList::UpdateLayoutScroll_Hav() {
  QmUILayoutScrollView* list = HavRoomLayout.Get();
  if (!list) return;
  std::vector<std::shared_ptr<CDRoomInfo>> rooms;
  if (CDUser* user = ClientData::MyUser(); user && user->Home)
    for (const auto& [key, room] : user->Home->RoomDic)
      if (room && room->FieldType() == kFieldTypeRoom) rooms.push_back(room);
  list->ClearStartPosition();
  list->ClearLayout(false);
  // Emptied here because a player without rooms skips the build below; otherwise m_items would
  // still hold the rows of the page before.
  m_items.clear();
  if (!rooms.empty()) {
    // Orders by field id, then by unique key, so rooms of the same kind stand together in a fixed
    // order. Rooms (12, key 7), (10, key 9), (12, key 3) come out as (10, 9), (12, 3), (12, 7).
    std::stable_sort(rooms.begin(), rooms.end(), [](const auto& a, const auto& b) {
      return a->Field_ID != b->Field_ID ? a->Field_ID < b->Field_ID : a->Field_UniqueKey < b->Field_UniqueKey;
    });
    QmUILayoutScrollView::Records records;
    for (const auto& room : rooms) {
      auto record = std::make_shared<QmUILayoutRoomHav::ItemSlotData>(room);
      record->view = RowView();
      records.push_back(std::move(record));
    }
    list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
    list->RefreshScrollView(true, false);
    m_items = list->GetLayoutItems();
    ResetTweenerToBeginning();
  }
  if (HavRoomNone) HavRoomNone->SetActive(rooms.empty());
}

// The current tab decides which row class m_items is read as. This runs after a build and when a
// drag ends; StopTweenerAll is its counterpart at the start of a drag.
void QmUIWindowRoomList::ResetTweenerToBeginning() {
  if (m_CurrentTabType == eRoomListTabType::Manage)
    ForRows<QmUILayoutRoomHav>(m_items, &QmUILayoutRoomHav::ResetTweenerToBeginning);
  else if (m_CurrentTabType == eRoomListTabType::Buy)
    ForRows<QmUILayoutRoomBuy>(m_items, &QmUILayoutRoomBuy::ResetTweenerToBeginning);
}

void QmUIWindowRoomList::StopTweenerAll() {
  if (m_CurrentTabType == eRoomListTabType::Manage)
    ForRows<QmUILayoutRoomHav>(m_items, &QmUILayoutRoomHav::StopTweener);
  else if (m_CurrentTabType == eRoomListTabType::Buy)
    ForRows<QmUILayoutRoomBuy>(m_items, &QmUILayoutRoomBuy::StopTweener);
}

void QmUIWindowRoomList::UpdateRequestSelectTabByType(eRoomListTabType tabType, bool instants) {
  if (tabType == m_CurrentTabType) return;
  // Must be set before UpdateLayoutScroll: the build ends in ResetTweenerToBeginning, which would
  // otherwise look for the old tab's row type and find none.
  m_CurrentTabType = tabType;
  SetTabToggles(tabType, instants);
  UpdateLayoutScroll(tabType);
}

void QmUIWindowRoomList::RefreshBuyInfos() {
  if (m_items.empty() || m_CurrentTabType != eRoomListTabType::Buy) return;
  UpdateTagInfo();
  ForRows<QmUILayoutRoomBuy>(m_items, &QmUILayoutRoomBuy::RefreshBuyInfo);
}

void QmUIWindowRoomList::RefreshHavInfos() {
  if (m_items.empty() || m_CurrentTabType != eRoomListTabType::Manage) return;
  ForRows<QmUILayoutRoomHav>(m_items, &QmUILayoutRoomHav::RefreshSlotInfo);
}

void QmUIWindowRoomList::OnValueChange_LocationToggle() {
  if (ToggleViewLocation) ON_LocationView = ToggleViewLocation->value();
  // Both are called without asking for the tab, as each returns unless its own tab is current. The
  // new view is stored first because the rows read it through RowView.
  RefreshBuyInfos();
  RefreshHavInfos();
}

void QmUIWindowRoomList::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  // The plain pointers go before the lists clear the items they point to. Resetting the callbacks
  // below also lets go of the Refs they captured.
  m_items.clear();
  for (QmUILayoutScrollView* list : {BuyRoomLayout.Get(), HavRoomLayout.Get()}) {
    if (!list) continue;
    list->ClearLayout(false);
    list->onDragStarted = nullptr;
    list->onDragFinished = nullptr;
  }
  // Leaving the window from the manage tab counts as having seen the tags, just as switching tabs
  // does.
  if (m_bClearNewTags) {
    m_bClearNewTags = false;
    CDRoomList::Get()->ClearNewTags();
    UpdateTagInfo();
  }
}
