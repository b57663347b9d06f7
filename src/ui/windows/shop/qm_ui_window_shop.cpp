/*
 * Runs the main shop: one window with several tabs, where m_CurrentTabId decides which of six
 * scroll lists is shown and how it is filled. Opening is split in two: OnShowBefore asks for the
 * set goods, and their arrival runs WindowOpenProcess, which selects the tab and builds its list.
 * After that, tab clicks and goods changes go through UpdateLayout, which branches to the goods,
 * set or season-off builder. A requested focus is stored first and used up by the next goods
 * build. Two flags, IsKeepTab and IsUpdateTab, carry the choice between keeping and reloading the
 * tab from one hide to the next show.
 */
#include "ui/windows/shop/qm_ui_window_shop.h"

#include "foundation/task/qm_task_group.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

#include <algorithm>
#include <string>

#include "context/menu/cd_main_menu.h"
#include "context/shop/cd_shop_window_asks.h"
#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_updates.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "field/placement/object_manager.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/pets_shops/shop_info.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_request.h"
#include "requests/qm_request_shop_stock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_grid.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_shop_set.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/activity/qm_ui_layout_empty_slot.h"
#include "ui/slots/economy/qm_ui_layout_season_off_slots.h"
#include "ui/slots/economy/qm_ui_layout_shop_set_main_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_slot.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_circle.h"
#include "ui/windows/shop/qm_ui_window_shop_sets.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowShop, QmUIWindow, RT_FIELD(m_ShopTabListView), RT_FIELD(ShopItemLayout),
          RT_FIELD(ShopCraftingItemLayout), RT_FIELD(ShopSetItemLayout), RT_FIELD(ShopDyeItemLayout),
          RT_FIELD(ShopAmpleItemLayout), RT_FIELD(ShopSeasonOffLayout), RT_FIELD(PerfumeTab), RT_FIELD(TabGrid),
          RT_FIELD(SeasonOffSubState), RT_FIELD(SeasonOffAlign), RT_FIELD(m_SeasonOffFilterToggles))
QM_UI_WINDOW_REGISTER(WindowShop, Shop_Main, QmUIWindowShop)

#define QM_UI_SHOP_METHODS(X)                                                                          \
  X(OnToggle_ShopTab) X(OnToggle_SeasonOff_All) X(OnToggle_SeasonOff_Avatar) X(OnToggle_SeasonOff_Furniture) \
  X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIShopMessages, QM_UI_SHOP_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_SHOP_METHODS)

namespace {

constexpr int kBlockMaxHeight = 10;

// The tables and m_CurrentTabId hold tabs as plain integers, and the enum's values are those same
// ids.
int32_t Tab(Type_ShopTapType t) { return static_cast<int32_t>(t); }

// Accepts null, so ClearLists can pass list references that are not set.
void ClearList(QmUILayoutScrollView* layout) {
  if (layout) layout->ClearLayout(false);
}

// The goods rows of a list, wherever they are drawn (the dye and ampoule rows included).
std::vector<QmUILayoutShopSlot*> DrawnGoodsRows(QmUILayoutScrollView& layout) {
  return layout.FindDrawItems<QmUILayoutShopSlot>(true, true);
}

}  // namespace

QmUIWindowShop::QmUIWindowShop() {
  RT_MESSAGE_METHODS(QmUIShopMessages, QM_UI_SHOP_METHODS);
  // Goods can change while the player is browsing, so this rebuild asks to keep the scroll
  // position.
  m_GoodsChanged = CDShopUpdates::OnGoodsChanged().Connect([this] { UpdateLayout(nullptr, true); });
  m_SetGoodsArrived = CDShopUpdates::OnSetGoodsArrived().Connect([this] { WindowOpenProcess(); });
  // The set windows' asks reach the shop the window manager holds.
  m_SaveTabAsked = CDShopWindowAsks::Get().OnSaveCurrentTab().Connect([this] {
    if (Existing() == this) SaveCurrentTabType();
  });
  m_KeepTabAsked = CDShopWindowAsks::Get().OnKeepTab().Connect([this] {
    // Only a mark: the next OnHideBefore uses it up.
    if (Existing() == this) IsKeepTab = true;
  });
}

QmUIWindowShop* QmUIWindowShop::Existing() {
  // Asked before Get, so that looking for the shop creates neither the manager nor, further down,
  // the window.
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Shop_Main) ? QmUIMode::WindowShop() : nullptr;
}

// Tab and focus are stored before the mode begins, so they are already there when the window's
// show steps run. A shopId of 0 means no focus is wanted and leaves any stored one untouched.
void QmUIWindowShop::Open(Type_ShopTapType tab, int32_t shopId, eQmIndicatorOption option) {
  QmUIWindowShop* shop = QmUIMode::WindowShop();
  if (!shop) return;
  shop->OpenTabType = tab;
  if (shopId != 0) shop->FocusSlotByShopGoodsId(shopId, option);
  QmUIMode::Begin(eQmUIMode::Shop_Main, QmUIMode::useWindowTask);
}

void QmUIWindowShop::OnAwakeUI() {
  // Collects the tab slots in child order; children without the component are skipped.
  m_ShopTabSlots.clear();
  if (rt::GameObject* list = m_ShopTabListView.Get())
    for (int i = 0; i < list->GetTransform()->ChildCount(); ++i)
      if (auto* slot = list->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<QmUIShopTabSlot>())
        m_ShopTabSlots.emplace_back(slot);
  QmPlatformMgr* platform = QmPlatformMgr::Get();
  // The perfume tab is switched on only where the platform uses it. The grid is laid out again
  // because one more cell now takes part.
  if (platform && platform->UseShopPerfumeTab() && PerfumeTab && !PerfumeTab->ActiveSelf()) {
    PerfumeTab->SetActive(true);
    if (TabGrid) TabGrid->Reposition();
  }
  // Remembers the list's own overlay space, because UpdateSeasonOffLayout overwrites it with 0
  // whenever the filter is hidden.
  if (ShopSeasonOffLayout) SeasonOffOverlaySpaveValue = ShopSeasonOffLayout->OverlaySpace;
}

void QmUIWindowShop::OnShowBefore() {
  ListenWhileShown(QmUIShopTabHandler::OnItemShopTab().Connect(
      [this](Quenmar::GameData::Type_ShopTapType tab) { OnItemShopTabSlotClick(static_cast<int32_t>(tab)); }));
  // A set's row opens its purchase window, a season-off set's row its season-off window.
  ListenWhileShown(QmUILayoutShopSetMainSlot::OnSetTapped().Connect([](int32_t shopSetId) {
    if (QmUIWindowShopSetBuyInfo* set = QmUIMode::WindowShopSetBuyInfo()) set->OpenSetBuyInfo(shopSetId);
  }));
  ListenWhileShown(
      QmUILayoutShopSeasonOffMainSlot::OnSetTapped().Connect([](const std::shared_ptr<SeasonOffShopInfo>& set) {
        if (QmUIWindowShopSeasonOffInfo* season = QmUIMode::WindowShopSeasonOffInfo()) season->ShowSeasonOffInfo(set);
      }));
  CDShop::Get()->CheckShopItemInfo();
  // After a hide that kept the tab nothing is requested, so the tab and its list stay as the
  // player left them.
  if (IsUpdateTab) QmRequest::Request("QmRequest._Get_SetGoods", QmRequestShopStock::_Get_SetGoods());
  // Paired with the release in OnHideBefore; both must use the same lock id.
  if (ObjectManager* objects = ObjectManager::instance())
    objects->SetWanderingLock(static_cast<int32_t>(eQmWanderingLock::ShopMain), true);
}

// Gathered on first use, inactive handlers included, and then kept. As long as none is found, each
// call searches again.
const std::vector<rt::Ref<QmUIShopTabHandler>>& QmUIWindowShop::TabHandlers() {
  if (tabHandlerList.empty())
    for (QmUIShopTabHandler* handler : GetGameObject()->GetComponentsInChildren<QmUIShopTabHandler>(true))
      tabHandlerList.emplace_back(handler);
  return tabHandlerList;
}

// Runs when the set goods arrive. The tab id has to be set before UpdateLayout, which picks the
// list by it, and the context is bound only after the tags have been updated.
void QmUIWindowShop::WindowOpenProcess() {
  CDShop* shop = CDShop::Get();
  for (const rt::Ref<QmUIShopTabSlot>& slot : m_ShopTabSlots) {
    if (!slot) continue;
    auto* handler = slot->GetGameObject()->GetComponent<QmUIShopTabHandler>();
    if (!handler) continue;
    // Each slot takes the first table row with its handler's tab id. A slot without such a row is
    // left unchanged.
    for (const DBC_ShopInfo* row : shop->ShopTabList())
      if (row && row->TabID() == Tab(handler->TabType)) {
        slot->SetShopTabSlot(row);
        break;
      }
  }
  // Switched on without their change lists: the tab is shown below, once.
  for (const rt::Ref<QmUIShopTabHandler>& handler : TabHandlers())
    if (handler && handler->TabType == OpenTabType)
      if (auto* toggle = handler->GetGameObject()->GetComponent<rt::ui::UIToggle>()) toggle->Set(true, false);
  m_CurrentTabId = Tab(OpenTabType);
  shop->ChangeShopNewTagTab(m_CurrentTabId, false);
  UpdateLayout(nullptr, false);
  shop->SetShopTagTab();
  SetContext(QmBorrowedContext(shop));
  EventExecuteUpdateInfo();
  // The requested tab holds for one opening; without a new request the next one starts at TREE.
  OpenTabType = Type_ShopTapType::TREE;
}

void QmUIWindowShop::OnShowAfter() {
  if (IsUpdateTab) ResetSeasonOffFilterToggles();
}

// Leaves the first toggle on and the others off: three toggles become on, off, off. The flag drops
// even when the first reference is null, so no other toggle takes its place.
void QmUIWindowShop::ResetSeasonOffFilterToggles() {
  // Set one by one, inactive toggles too, and without their change lists: the filter value
  // itself is reset when the mode ends.
  bool first = true;
  for (const rt::Ref<rt::ui::UIToggle>& toggle : m_SeasonOffFilterToggles) {
    if (toggle) toggle->Set(first, false);
    first = false;
  }
}

// The tree and livestock tabs share one list. An id that is not listed gives null, and
// UpdateLayout then changes nothing on screen.
QmUILayoutScrollView* QmUIWindowShop::LayoutOfTab(int32_t tabId) const {
  switch (static_cast<Type_ShopTapType>(tabId)) {
    case Type_ShopTapType::TREE:
    case Type_ShopTapType::LIVESTOCK: return ShopItemLayout.Get();
    case Type_ShopTapType::CRAFT: return ShopCraftingItemLayout.Get();
    case Type_ShopTapType::SET: return ShopSetItemLayout.Get();
    case Type_ShopTapType::DYE: return ShopDyeItemLayout.Get();
    case Type_ShopTapType::POTION: return ShopAmpleItemLayout.Get();
    case Type_ShopTapType::SEASONOFF: return ShopSeasonOffLayout.Get();
    default: return nullptr;
  }
}

void QmUIWindowShop::UpdateLayout(const eQmIndicatorOption* indicatorOption, bool keepScroll) {
  QmUILayoutScrollView* layout = LayoutOfTab(m_CurrentTabId);
  if (!layout) return;
  // Only the current tab's list shows.
  for (QmUILayoutScrollView* list : {ShopItemLayout.Get(), ShopCraftingItemLayout.Get(), ShopSetItemLayout.Get(),
                                     ShopDyeItemLayout.Get(), ShopAmpleItemLayout.Get(), ShopSeasonOffLayout.Get()})
    if (list) list->GetGameObject()->SetActive(list == layout);
  // Outside the season-off tab the filter bar is forced off; inside it, UpdateSeasonOffLayout
  // decides.
  if (SeasonOffSubState && m_CurrentTabId != Tab(Type_ShopTapType::SEASONOFF)) SeasonOffSubState->SetActive(false);
  // The set and season-off builders take neither the focus option nor the scroll flag; both matter
  // to goods lists only.
  switch (static_cast<Type_ShopTapType>(m_CurrentTabId)) {
    case Type_ShopTapType::SET: UpdateSetLayout(); return;
    case Type_ShopTapType::SEASONOFF: UpdateSeasonOffLayout(); return;
    default: UpdateGoodsLayout(*layout, indicatorOption, keepScroll); return;
  }
}

// Trees and livestock are packed as blocks by icon size, and the other goods tabs become plain
// rows. A tab without a goods list is laid out with no rows.
void QmUIWindowShop::UpdateGoodsLayout(QmUILayoutScrollView& layout, const eQmIndicatorOption* indicatorOption,
                                       bool keepScroll) {
  const CDShop::GoodsList* goods = CDShop::Get()->GetShopItemDictByTab(m_CurrentTabId);
  const bool block =
      m_CurrentTabId == Tab(Type_ShopTapType::TREE) || m_CurrentTabId == Tab(Type_ShopTapType::LIVESTOCK);
  // A line has at least one cell, even if the list's own setting is 0.
  const int lineCells = std::max(1, layout.AutoLayoutItemCountForLine);
  QmUILayoutScrollView::Records rows;
  if (goods)
    for (const DBC_ShopGoods* g : *goods) {
      // Leaving here also skips ApplyFocus, so a pending focus waits for the next refresh.
      const DBC_ItemData* item = g ? DBC_ItemData::GetData(g->ItemId(), false) : nullptr;
      // A goods without its item row ends this refresh: the list keeps what it showed.
      if (!item) return;
      auto record = block ? std::make_shared<QmUILayoutShopSlot::ItemSlotData>(item, g, item->IconWidth(),
                                                                               item->IconHeight(), lineCells, kBlockMaxHeight)
                          : std::make_shared<QmUILayoutShopSlot::ItemSlotData>(item, g);
      record->OnPlaceInEdit = &QmUIWindowShopEditCircle::StartPlacing;
      rows.push_back(std::move(record));
    }
  std::optional<QmUILayoutScrollView::Items> items;
  // The block layout takes no scroll flag, so keepScroll has an effect only in the other branch,
  // where the craft tab passes true in any case.
  if (block)
    items = layout.SetBlockLayoutView(&typeid(QmUILayoutShopSlot), &typeid(QmUILayoutEmptySlot), rows, lineCells,
                                      eQmLayoutDir::Vertical, eQmLayoutAlign::TopLeft);
  else
    items = layout.AutoSettingLayout(keepScroll || m_CurrentTabId == Tab(Type_ShopTapType::CRAFT),
                                     static_cast<int>(rows.size()), &rows);
  // ApplyFocus searches these items, so they must be stored before it is called.
  LayoutItemList = items ? std::move(*items) : std::vector<std::shared_ptr<QmUILayoutItem>>{};
  ApplyFocus(layout, indicatorOption);
}

// Marks the rows whose goods carry FocusShopID, scrolls to the first and then forgets the request.
// Ids below 1 mean that nothing is to be focused.
void QmUIWindowShop::ApplyFocus(QmUILayoutScrollView& layout, const eQmIndicatorOption* indicatorOption) {
  if (FocusShopID < 1) return;
  std::vector<std::shared_ptr<QmUILayoutItem>> matches;
  for (const auto& item : LayoutItemList) {
    auto data = item ? item->GetDrawData<QmUILayoutShopSlot::ItemSlotData>() : nullptr;
    if (!data) continue;
    const bool match = data->m_ShopGoodsData && data->m_ShopGoodsData->ShopID() == FocusShopID;
    // Written for the other rows too, which removes marks left from an earlier focus.
    data->m_IndicatorOption = match ? FocusIndicatorOption : eQmIndicatorOption::None;
    if (match) matches.push_back(item);
  }
  // The records are updated above, then the rows already drawn are told to refresh their
  // indicators.
  for (QmUILayoutShopSlot* row : DrawnGoodsRows(layout)) row->UpdateIndicator(indicatorOption);
  // A single match is centred. With several, say items 4 and 5, item 4 goes to the top so that the
  // matches after it have room below.
  if (!matches.empty())
    layout.FocusLayoutRect(matches.front(), matches.size() == 1 ? eQmLayoutAlign::Center : eQmLayoutAlign::Top, 0);
  // Cleared even when nothing matched, so a stale request cannot move the list at a later refresh.
  FocusShopID = 0;
  FocusIndicatorOption = eQmIndicatorOption::None;
}

void QmUIWindowShop::UpdateSetLayout() {
  QmUILayoutScrollView* layout = ShopSetItemLayout.Get();
  const auto& sets = CDShop::Get()->GetShopSetInfo();
  // Nothing is laid out before the set goods have arrived.
  if (!layout || !sets) return;
  QmUILayoutScrollView::Records rows;
  for (const auto& set : *sets)
    if (set) rows.push_back(std::make_shared<QmUILayoutShopSetMainSlot::ItemSlotData>(set));
  // The returned items are not stored, so LayoutItemList, and with it the focus search, covers
  // goods tabs only.
  layout->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
}

void QmUIWindowShop::UpdateSeasonOffLayout() {
  QmUILayoutScrollView* layout = ShopSeasonOffLayout.Get();
  if (!layout) return;
  CDShop* shop = CDShop::Get();
  // The sets are read first: in the local mode this fills them, and with them the filter's kinds.
  std::optional<std::vector<SeasonOffShopInfoPtr>> sets = shop->GetSeasonShopSetInfoData(m_CurrentSetItemType);
  const bool showFilter = shop->IsShowSeasonOffToggleTab();
  if (SeasonOffSubState) SeasonOffSubState->SetActive(showFilter);
  if (SeasonOffAlign) SeasonOffAlign->ReAlign();
  // Room for the filter bar is reserved only while the bar is shown, and it is set before the rows
  // are laid out below.
  layout->OverlaySpace = showFilter ? SeasonOffOverlaySpaveValue : 0;
  QmUILayoutScrollView::Records rows;
  if (sets)
    for (const auto& set : *sets)
      if (set) rows.push_back(std::make_shared<QmUILayoutShopSeasonOffMainSlot::ItemSlotData>(set));
  layout->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
}

void QmUIWindowShop::SetSeasonOffFilter(Type_SetItemType type) {
  // Only the toggle switched on counts; the one switched off by it passes too.
  if (rt::ui::UIToggle* toggle = rt::ui::UIToggle::current; toggle && !toggle->value()) return;
  // Choosing the active filter again does not rebuild the list.
  if (m_CurrentSetItemType == type) return;
  m_CurrentSetItemType = type;
  UpdateSeasonOffLayout();
}

// Stores the request only; ApplyFocus carries it out at the next goods build.
void QmUIWindowShop::FocusSlotByShopGoodsId(int32_t shopId, eQmIndicatorOption option) {
  FocusShopID = shopId;
  FocusIndicatorOption = option;
}

bool QmUIWindowShop::IsActiveTab(int32_t tabId) {
  // Active below the window, whether the window itself shows or not (the where-to-buy lookup
  // asks while the shop is closed).
  auto activeBelowWindow = [this](rt::GameObject* go) {
    // Climbs from the handler to just below the window; one switched-off parent on the way is
    // enough to make the tab inactive.
    for (rt::Transform* t = go->GetTransform(); t && t != GetTransform(); t = t->Parent())
      if (!t->GetGameObject()->ActiveSelf()) return false;
    return true;
  };
  for (const rt::Ref<QmUIShopTabHandler>& handler : TabHandlers())
    if (handler && Tab(handler->TabType) == tabId && activeBelowWindow(handler->GetGameObject())) return true;
  return false;
}

// The last matching row wins: if an item is sold under shop ids 11 and 25, in that order, the
// result is 25. A result of 0 means no goods row sells it, which Open treats as no focus.
int32_t QmUIWindowShop::GetShopIdByItemId(int32_t itemId) {
  int32_t found = 0;
  if (const DBC_ShopGoods::List* all = DBC_ShopGoods::GetAll())
    for (const DBC_ShopGoods* g : *all)
      if (g && g->ItemId() == itemId) found = g->ShopID();
  return found;
}

// Looks only at rows currently drawn in the list shared by trees and livestock, so goods that are
// not drawn there give null.
rt::GameObject* QmUIWindowShop::GetFocusWiget(int32_t shopId) {
  QmUILayoutScrollView* layout = ShopItemLayout.Get();
  if (!layout) return nullptr;
  for (QmUILayoutShopSlot* row : DrawnGoodsRows(*layout)) {
    auto data = row->GetDrawData<QmUILayoutShopSlot::ItemSlotData>();
    if (!data || !data->m_ShopGoodsData || data->m_ShopGoodsData->ShopID() != shopId) continue;
    // A side effect of the lookup: the row is marked to show its indicator even if its background
    // sprite turns out to be missing.
    row->isShowIndicator = true;
    QmUIShopSlotInfo* offer = row->m_ShopSlotInfo.Get();
    rt::ui::UISprite* bg = offer ? offer->m_ItemBGSprite.Get() : nullptr;
    return bg ? bg->GetGameObject() : nullptr;
  }
  return nullptr;
}

void QmUIWindowShop::OnToggle_ShopTab() {
  rt::ui::UIToggle* toggle = rt::ui::UIToggle::current;
  // The toggle that was just switched off can raise this message as well; only the one now on may
  // change the tab.
  if (!toggle || !toggle->value()) return;
  if (auto* handler = toggle->GetGameObject()->GetComponent<QmUIShopTabHandler>()) handler->UpdateTabByType();
}

void QmUIWindowShop::OnItemShopTabSlotClick(int32_t tabId) {
  if (tabId == 0) return;
  const ObjectManager* objects = ObjectManager::instance();
  // Inside a room the box is a notice only, shown for tabs other than the two set tabs. The tab
  // still changes below.
  if (objects && objects->InRoom() && tabId != Tab(Type_ShopTapType::SET) &&
      tabId != Tab(Type_ShopTapType::SEASONOFF))
    QmString::MsgBox(Ref_MessageBox::BuyRoom_UseItem_Failed);
  m_CurrentTabId = tabId;
  UpdateLayout(nullptr, false);
}

void QmUIWindowShop::OnButton_Close() { QmUIMode::End(eQmUIMode::Shop_Main, QmUIMode::useWindowTask); }

// Decides what the next show does. After a kept tab, IsUpdateTab is false, so OnShowBefore
// requests no set goods and OnShowAfter leaves the filter toggles alone. The keep mark lasts for
// one hide, and the next ordinary hide turns updating on again.
void QmUIWindowShop::OnHideBefore() {
  if (IsKeepTab) {
    IsKeepTab = false;
    IsUpdateTab = false;
  } else {
    IsUpdateTab = true;
  }
  // Opening tabs may have changed the new-goods tags, so the main menu's mark is brought up to
  // date as the shop closes.
  if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetIsNewShopTab(CDShop::Get()->TagStore().IsNewTagByShopTab());
  if (ObjectManager* objects = ObjectManager::instance())
    objects->SetWanderingLock(static_cast<int32_t>(eQmWanderingLock::ShopMain), false);
}

void QmUIWindowShop::OnHideAfter() {
  // Downloaded set pictures are released at each hide, even when the check below keeps the lists
  // themselves.
  if (QmUILayoutScrollView* sets = ShopSetItemLayout.Get())
    for (QmUILayoutShopSetMainSlot* row : sets->FindDrawItems<QmUILayoutShopSetMainSlot>(false, false))
      if (row->m_UrlLoader) row->m_UrlLoader->ReleaseLoadedTexture();
  // Covered by another window of the mode: the lists stay.
  if (QmUtil::IsExistModeNow({eQmUIMode::Shop_Main})) return;
  ClearLists();
}

// Clears all six lists, not just the visible one, since earlier tabs keep their rows while hidden.
// The filter goes back to NONE here and not in OnHideAfter's early return, so a shop that is
// merely covered keeps its filter.
void QmUIWindowShop::ClearLists() {
  LayoutItemList.clear();
  for (QmUILayoutScrollView* list : {ShopItemLayout.Get(), ShopCraftingItemLayout.Get(), ShopSetItemLayout.Get(),
                                     ShopDyeItemLayout.Get(), ShopAmpleItemLayout.Get(), ShopSeasonOffLayout.Get()})
    ClearList(list);
  m_CurrentSetItemType = Type_SetItemType::NONE;
}
