/*
 * Shows one tab of the player's stacks as grid cells, followed by one empty cell per free slot,
 * and marks the cells that match a stored focus request. OpenInventory resets the remembered tab
 * and scroll, then begins the mode; OpeningSteps turns that memory into the current state and runs
 * the first build. After that, item changes, a bought expansion and tab switches lead back to
 * UpdateSlotInfo, which rebuilds the grid and ends in Highlight. Hiding saves the tab for the next
 * show, and the cells are released once the Inventory mode has left the mode list.
 */
#include "ui/windows/item/qm_ui_window_inventory.h"

#include <algorithm>
#include <memory>

#include "context/menu/cd_menu_window_asks.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/extend/cd_popup_extend.h"
#include "context/user/cd_user.h"
#include "field/grid/constants.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/box_data.h"
#include "gamedata/items/item_data.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"
#include "ui/windows/crafting/qm_ui_window_recipe_info.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "ui/windows/item/qm_ui_window_treasure_box.h"

RT_RECORD(QmUIWindowInventory, QmUIWindow, RT_FIELD(m_InventoryExtendButton), RT_FIELD(InventoryLayout))
QM_UI_WINDOW_REGISTER(WindowInventory, Inventory_main, QmUIWindowInventory)

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::QmNetGameData;
using Quenmar::GameData::Ref_ItemType;
using Quenmar::GameData::Type_InvenTapType;
using SlotData = QmUILayoutInventorySlot::ItemSlotData;

// One list feeds the message names, their registration and the binding in the constructor, so a
// new handler is added here once.
#define QM_UI_INVENTORY_METHODS(X) X(OnButton_ShowExtendWindow) X(OnToggle_Tab)
RT_MESSAGE_NAMES(QmUIInventoryMessages, QM_UI_INVENTORY_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_INVENTORY_METHODS)

namespace {
// Null when there is no user or the user has no inventory yet; callers test for it.
CDInventory* Inventory() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Inventory.get() : nullptr;
}

// A stack's default tap: its recipe's, its box's or its own information window.
void OpenStack(SlotData::eOpen window, const std::shared_ptr<CDInventoryStackItem>& item) {
  if (!item) return;
  switch (window) {
    case SlotData::eOpen::RecipeInfo:
      if (QmUIWindowRecipeInfo* w = QmUIMode::WindowRecipeInfo()) w->ShowRecipeInfo(item);
      return;
    case SlotData::eOpen::TreasureBox: {
      const DBC_ItemData* row = item->ItemData();
      QmUIWindowTreasureBox* w = QmUIMode::WindowTreaseurBox();
      // The box id comes from the item's row, so both the window and the row must exist before
      // this call.
      if (w && row) w->ShowTreasureBox(item, Quenmar::GameData::DBC_BoxData::GetData(row->BoxId(), false));
      return;
    }
    case SlotData::eOpen::ItemInfo:
      if (QmUIWindowItemInfo* w = QmUIMode::WindowItemInfo()) w->ShowItemInfo(item, nullptr, nullptr, true);
      return;
  }
}
}  // namespace

// Max serves as "no type" for the focus and as the starting tab value, the same value
// OpenInventory restores.
QmUIWindowInventory::QmUIWindowInventory()
    : FocusItemType(Ref_ItemType::Max),
      FocusIndicatorOption(eQmIndicatorOption::None),
      m_CurrentItemTab(Type_InvenTapType::Max),
      m_AtferShowTabType(Type_InvenTapType::Max) {
  RT_MESSAGE_METHODS(QmUIInventoryMessages, QM_UI_INVENTORY_METHODS);
  // Connected for the object's whole life, not just while shown, so a request can open a bag that
  // is hidden.
  openAsked_ = InventoryOpenAsk().OnAsked().Connect([this] {
    if (IsPresentedAs(eQmWindowType::Inventory_main)) OpenInventory();
  });
}
QmUIWindowInventory::~QmUIWindowInventory() = default;

// The reset comes before Begin because OpeningSteps reads both values during the show. With no
// window object yet there is nothing to reset: a new one starts with the same values.
void QmUIWindowInventory::OpenInventory() {
  if (QmUIWindowInventory* w = QmUIMode::WindowInventory()) {
    w->IsKeepScrollAfterShow = false;
    w->m_AtferShowTabType = Type_InvenTapType::Max;
  }
  QmUIMode::Begin(eQmUIMode::Inventory, QmUIMode::useWindowTask);
}

void QmUIWindowInventory::OnAwakeUI() {
  // The cell template sits inactive below the grid.
  QmUILayoutScrollView* grid = InventoryLayout.Get();
  // A filled prefab list means the template is already registered; a second entry must not be
  // added.
  if (!grid || !grid->m_LayoutBasePrefab.empty()) return;
  auto rows = grid->GetGameObject()->GetComponentsInChildren<QmUILayoutInventorySlot>(true);
  if (rows.empty()) return;
  grid->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(rows.front()), 0, 0, 0});
  grid->InitBasePrefab(true);
}

void QmUIWindowInventory::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // A bought bag expansion: the slot counts and the extend button, the scroll kept.
  ListenWhileShown(CDInvenExpandResult::Get()->OnExpanded().Connect([this](bool inventory) {
    if (!inventory) return;
    SetExtendButtonEnable();
    UpdateSlotInfo(true);
  }));
  // Bound to the inventory present at this show; the scroll is kept so that a changed stack does
  // not throw the player back to the top.
  if (CDUser* user = ClientData::MyUser(); user && user->Inventory)
    ListenWhileShown(user->Inventory->OnItemsChanged().Connect([this] { UpdateSlotInfo(true); }));
}

// The first opening leaves the build to OnShowActionFinish; later openings build here, and
// FirstOpen keeps the two from both doing it.
void QmUIWindowInventory::OnShowAfter() {
  if (!FirstOpen) OpeningSteps();
}

void QmUIWindowInventory::OnShowActionFinish() {
  if (!FirstOpen) return;
  FirstOpen = false;
  OpeningSteps();
}

void QmUIWindowInventory::OpeningSteps() {
  // Set before the toggles: a toggle message naming this tab then meets the equality test in
  // UpdateInventoryTabByType and starts no second build.
  m_CurrentItemTab = m_AtferShowTabType;
  IsKeepScroll = IsKeepScrollAfterShow;
  for (QmUIInventoryTabHandler* tab : GetGameObject()->GetComponentsInChildren<QmUIInventoryTabHandler>(true))
    if (auto* toggle = tab->GetGameObject()->GetComponent<rt::ui::UIToggle>())
      toggle->Set(tab->m_TabType == m_CurrentItemTab, false);
  if (CDInventory* inventory = Inventory())
    CDPopupExtend::Get()->SetInventoryExtendContext(inventory->InventorySlotExpandID());
  UpdateSlotInfo(IsKeepScroll);
  SetExtendButtonEnable();
}

// Rebuilds the whole grid from fresh records. With 12 stacks in the tab and 5 free slots it makes
// 17 records: 0 to 11 are stacks, 12 to 16 are empty cells.
void QmUIWindowInventory::UpdateSlotInfo(bool keepScroll) {
  IsKeepScroll = keepScroll;
  CDInventory* inventory = Inventory();
  QmUILayoutScrollView* grid = InventoryLayout.Get();
  if (!inventory || !grid) return;
  ++m_builds;
  const auto& stacks = inventory->UpdateInventoryByITemType(m_CurrentItemTab);
  QmUILayoutScrollView::Records records;
  // The clamp matters because a negative count cast to size_t would ask for an enormous reserve;
  // the loop below simply adds nothing in that case.
  records.reserve(stacks.size() + static_cast<size_t>(std::max(0, inventory->RemainInventorySlotCount)));
  for (const auto& stack : stacks) {
    auto record = std::make_shared<SlotData>(stack, InvenType::Main_Inven, true, eQmIndicatorOption::None, false);
    record->OnOpen = &OpenStack;
    records.push_back(std::move(record));
  }
  for (int32_t i = 0; i < inventory->RemainInventorySlotCount; ++i)
    records.push_back(std::make_shared<SlotData>(true, InvenType::Main_Inven, true, eQmIndicatorOption::None));
  if (!IsKeepScroll) grid->ClearStartPosition();
  grid->ClearLayout(false);
  const auto cells = grid->AutoSettingLayout(IsKeepScroll, static_cast<int>(records.size()), &records);
  grid->RefreshScrollView(true, false);
  // The cells alone: the spaces that square off a short last row are no cells.
  LayoutItemList.clear();
  // These are plain pointers that own nothing, so the list is refilled on each build and must not
  // be used past the next one.
  if (cells)
    for (const auto& cell : *cells) LayoutItemList.push_back(cell.get());
  IsKeepScroll = false;
  Highlight();
}

// Matches by type when FocusItemType is set, otherwise by the id list. The request outlives the
// build, so later rebuilds mark and scroll again until OnHideBefore drops it.
void QmUIWindowInventory::Highlight() {
  m_focused.clear();
  if (FocusItemIDList.empty() && FocusItemType == Ref_ItemType::Max) return;
  for (QmUILayoutItem* item : LayoutItemList) {
    auto data = item ? std::dynamic_pointer_cast<SlotData>(item->mDrawData()) : nullptr;
    // Cells without item data, such as free slots, cannot match.
    if (!data || !data->ItemData()) continue;
    data->SetIndicatorOption(eQmIndicatorOption::None);
    const DBC_ItemData* row = data->ItemData();
    const bool match = FocusItemType == Ref_ItemType::Max
                           ? std::find(FocusItemIDList.begin(), FocusItemIDList.end(), row->ItemId()) !=
                                 FocusItemIDList.end()
                           : row->ItemType == FocusItemType;
    if (!match) continue;
    data->SetIndicatorOption(FocusIndicatorOption);
    m_focused.push_back(item);
  }
  QmUILayoutScrollView* grid = InventoryLayout.Get();
  if (!grid) return;
  // The loop above changed only the records; the drawn cells pick up their marks here.
  for (QmUILayoutInventorySlot* cell : grid->FindDrawItems<QmUILayoutInventorySlot>(true, false)) cell->UpdateIndicator();
  if (m_focused.empty()) return;
  // A single match is centred. With several, say cells 7, 9 and 20, cell 7 goes to the top so that
  // those after it can follow in view.
  grid->FocusLayoutRect(m_focused.front()->shared_from_this(),
                        m_focused.size() == 1 ? eQmLayoutAlign::Center : eQmLayoutAlign::Top, 0);
}

// Without an inventory, game data or a further expansion step the button is disabled.
void QmUIWindowInventory::SetExtendButtonEnable() {
  CDInventory* inventory = Inventory();
  const QmNetGameData* data = QmNetGameData::Get();
  const bool next = inventory && data && data->IsNextInventoryExpandData(inventory->InventorySlotExpandID());
  if (m_InventoryExtendButton) m_InventoryExtendButton->SetIsEnabled(next);
}

// Ignored during the start tutorial, while the window is not fully shown, and for the tab already
// open. A real switch starts from the top.
void QmUIWindowInventory::UpdateInventoryTabByType(Type_InvenTapType TabType) {
  if (Constants::IsStartTutorial || CurUIState() != UIState::Show || TabType == m_CurrentItemTab) return;
  m_CurrentItemTab = TabType;
  UpdateSlotInfo(false);
}

void QmUIWindowInventory::FocusIndicatorByItemID(int32_t itemID, eQmIndicatorOption option) {
  FocusIndicatorByItemID(std::vector<int32_t>{itemID}, option);
}

// Only stores the request; the next build applies it. The type must go back to Max, since a
// leftover type would win over the ids.
void QmUIWindowInventory::FocusIndicatorByItemID(const std::vector<int32_t>& itemIDList, eQmIndicatorOption option) {
  FocusItemIDList = itemIDList;
  FocusItemType = Ref_ItemType::Max;
  FocusIndicatorOption = option;
}

// Passing Max here leaves neither ids nor a type, which cancels the focus.
void QmUIWindowInventory::FocusIndicatorByItemType(Ref_ItemType itemType, eQmIndicatorOption option) {
  FocusItemIDList.clear();
  FocusItemType = itemType;
  FocusIndicatorOption = option;
}

void QmUIWindowInventory::OnToggle_Tab() {
  // The tab toggle that changed names its tab through its handler; only a toggle turned on counts.
  rt::ui::UIToggle* toggle = rt::ui::UIToggle::current;
  if (!toggle || !toggle->value()) return;
  if (auto* tab = toggle->GetGameObject()->GetComponent<QmUIInventoryTabHandler>())
    UpdateInventoryTabByType(tab->m_TabType);
}

void QmUIWindowInventory::OnButton_ShowExtendWindow() { QmUIWindowPopupExtend::OpenForInventory(); }

// The next show returns to this tab with its scroll kept, unless OpenInventory overwrites both
// first. Focus requests last for one showing.
void QmUIWindowInventory::OnHideBefore() {
  FocusItemIDList.clear();
  FocusItemType = Ref_ItemType::Max;
  IsKeepScrollAfterShow = true;
  m_AtferShowTabType = m_CurrentItemTab;
}

void QmUIWindowInventory::OnHideAfter() {
  const auto modes = QmUIMode::Array();
  // While the mode is still listed the window may come back, so its cells and the new marks stay.
  if (std::find(modes.begin(), modes.end(), eQmUIMode::Inventory) != modes.end()) return;
  LayoutItemList.clear();
  m_focused.clear();
  if (QmUILayoutScrollView* grid = InventoryLayout.Get()) grid->ClearLayout(true);
  // Runs over StackItemList rather than the shown cells, so new marks are cleared for stacks of
  // other tabs too.
  if (CDInventory* inventory = Inventory())
    for (const auto& stack : inventory->StackItemList)
      if (stack) stack->IsShowNewMarkInInventory(false);
}
