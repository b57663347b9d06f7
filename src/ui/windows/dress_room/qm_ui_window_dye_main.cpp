/*
 * Tries a colour potion on one wearable item and paints the result on a preview avatar. The choice
 * lives in the shared CDDye (DyeStackItem, TargetItem), and the preview is drawn from the edit
 * mode's try-on character. Showing the window builds the potion list, then the item lists, then
 * applies the choice; later picks arrive from the inventory rows as signals. SetDyeItem records
 * the potion's colours and passes on to SelectItem, which checks the pair, rebuilds the try-on and
 * paints a part. The potion has to be stored before the item is selected, because the check reads
 * both from CDDye.
 */
#include "ui/windows/dress_room/qm_ui_window_dye_main.h"

#include <algorithm>

#include "characters/qm_character_facing.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_dye_window_asks.h"
#include "context/character/cd_dress_room.h"
#include "context/character/cd_dye.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_swipe_toggle.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"
#include "ui/windows/dress_room/qm_dress_room_neighbours.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"
#include "ui/windows/dress_room/qm_ui_window_dye_colour.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/framework/window_manager/qm_ui_window_data.h"
#include "ui/windows/qm_window_ask_open.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "foundation/ui_services/qm_ui_services.h"

using namespace Quenmar::GameData;

// The names here are the class's template fields; its working state is left out of the record.
RT_RECORD(QmUIWindowDyeMain, QmUIWindow, RT_FIELD(ObjectHandler), RT_FIELD(ItemSlotLayout), RT_FIELD(DyeItemSlotLayout),
          RT_FIELD(ToggleColorPart00), RT_FIELD(ToggleColorPart01), RT_FIELD(ToggleObjectColorPart00),
          RT_FIELD(ToggleObjectColorPart01), RT_FIELD(ToggleObjectColorPart02), RT_FIELD(Part00_NormalCustomColor),
          RT_FIELD(Part00_SelectCustomColor), RT_FIELD(Part01_NormalCustomColor), RT_FIELD(Part01_SelectCustomColor),
          RT_FIELD(ChangeTime), RT_FIELD(ToggleDressSkinType))
QM_UI_WINDOW_REGISTER(WindowDyeMain, Dye_Main, QmUIWindowDyeMain)

#define QM_UI_DYE_MAIN_METHODS(X) \
  X(OnTogglePartA) X(OnTogglePartB) X(OnClickDye) X(OnClickExit) X(Close) X(OnClickCharRotCW) X(OnClickCharRotCCW) \
  X(OnSkinTab)
RT_MESSAGE_NAMES(QmUIDyeMainMessages, QM_UI_DYE_MAIN_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_DYE_MAIN_METHODS)

namespace {

using SkinType = Type_ItemCharSkinType;
using eEquip = QmDBChar::eEquip;

CDUser* User() { return ClientData::MyUser(); }
CDDye* Dye() { return CDDye::Get(); }

// Borrowed from the edit mode, which keeps ownership. Null without a mode or without a try-on
// character, so callers test it before use.
CDEditModeCharacterEquip* TryOn() {
  CDEditMode* mode = CDEditMode::Get();
  return mode ? mode->EditCharactrEquip.get() : nullptr;
}

bool IsColourPotion(const DBC_ItemData* row) {
  return row && row->UseAloneType == Type_ItemUseAloneType::COLORPOTION;
}

bool HasColourPart(const DBC_ItemData* row) { return row && (row->IsSkinColorA() || row->IsSkinColorB()); }

// Without an atlas manager the name comes back unchanged.
std::string SpriteOr(Type_AtlasType atlas, const std::string& name) {
  const QmUIAtlasManager* atlases = QmUIAtlasManager::Get();
  return atlases ? atlases->GetSpriteName(atlas, name, "dummy_item_icon") : name;
}

// A missing group is skipped. The active state set here is read back by SetNewCustomColor to find
// the panel in use.
void ShowGroup(QmUIToggledObjects* group, bool show) {
  if (group) group->GetGameObject()->SetActive(show);
}

}  // namespace

// The same X list feeds the message names and this binding, so a button handler is added in that
// one list.
QmUIWindowDyeMain::QmUIWindowDyeMain() { RT_MESSAGE_METHODS(QmUIDyeMainMessages, QM_UI_DYE_MAIN_METHODS); }

// Null when there is no manager, no row for the window, no instance yet, or an instance of another
// type.
QmUIWindowDyeMain* QmUIWindowDyeMain::Current() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  QmUIWindowData* row = mgr ? mgr->GetWindowData(eQmWindowType::Dye_Main) : nullptr;
  return row ? dynamic_cast<QmUIWindowDyeMain*>(row->Inst()) : nullptr;
}

// 0 stands for no potion chosen; the inventory rows get this value when they ask which dye is
// held.
int64_t QmUIWindowDyeMain::SelectDyeItem_ClientKey() const {
  return Dye()->DyeStackItem ? Dye()->DyeStackItem->Item_ClientKey : 0;
}

int64_t QmUIWindowDyeMain::SelectItem_UniqueKey() const {
  return Dye()->TargetItem ? Dye()->TargetItem->Item_UniqueKey : 0;
}

const DBC_ItemData* QmUIWindowDyeMain::DyeStackItemData() const {
  return Dye()->DyeStackItem ? Dye()->DyeStackItem->ItemData() : nullptr;
}

const DBC_ItemData* QmUIWindowDyeMain::TargetItemData() const {
  return Dye()->TargetItem ? Dye()->TargetItem->ItemData() : nullptr;
}

// An item without a data row counts as SkinType::Max and so falls through to Clothes, like any
// type other than eye and hair.
QmUIWindowDyeMain::eEquip QmUIWindowDyeMain::GetItemEquipType(const CDInventoryUniqItem& item) {
  const DBC_ItemData* row = item.ItemData();
  const SkinType skin = row ? row->SkinType : SkinType::Max;
  if (skin == SkinType::EYE) return eEquip::Eye;
  if (skin == SkinType::HAIR) return eEquip::Hair;
  return eEquip::Clothes;
}

// ---- Lifecycle

void QmUIWindowDyeMain::OnAwakeUI() {
  // The shared_ptr is built on an empty owner, so it points at the CDDye without owning it:
  // releasing the context does not delete the shared object.
  if (CDDye* dye = Dye()) SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), dye));
  for (SkinType t : {SkinType::EYE, SkinType::HAIR, SkinType::CLOTHES, SkinType::ALL}) ScrollPosDict[t] = {};
}

// Two paths: a window already shown applies the choice directly, otherwise the choice is stored in
// CDDye for OnShowAfter to read. A null TargetItem on the shown path keeps the current target,
// since SelectItem returns at once on null.
void QmUIWindowDyeMain::OpenDyeItemUI(CDInventoryStackItemPtr StackItem, CDInventoryUniqItemPtr TargetItem,
                                      bool bDyeShowPosSave) {
  m_bDyeShowPosSave = bDyeShowPosSave;
  if (IsShowWindow()) {
    // Shown already (the dye mode's window comes back when the dye's loading ends): no show will
    // read the choice, so it is taken here as the show takes it.
    QmUIMode::Begin(eQmUIMode::Dye, QmUIMode::useWindowTask);
    TakeChoice(StackItem, TargetItem);
    // TakeChoice scrolls just the potion list, so the target's row is brought into view
    // separately. On a fresh show SelectSkinType does this.
    FocusTargetItem(Dye()->TargetItem);
    return;
  }
  // Stored first: the show may run inside the mode's begin.
  Dye()->DyeStackItem = std::move(StackItem);
  Dye()->TargetItem = std::move(TargetItem);
  QmUIMode::Begin(eQmUIMode::Dye, QmUIMode::useWindowTask);
  CDUser* user = User();
  if (ObjectHandler && user && user->Char) ObjectHandler->InitCustomObject(std::make_shared<QmCharLookOfChar>(user->Char));
}

void QmUIWindowDyeMain::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // A skin tab is the dress room's while that shows.
  ListenWhileShown(QmUIDressTabHandler::OnSelectSkin().Connect([this](SkinType skin) {
    if (!QmUiServices::IsWindowShown(eQmWindowType::Dressroom_main)) SelectSkinType(skin);
  }));
  // The inventory rows ask what it holds and pick the item and the dye while it shows.
  ListenWhileShown(QmUILayoutInventorySlot::OnAskDyeKey().Connect([this] { return SelectDyeItem_ClientKey(); }));
  ListenWhileShown(QmUILayoutInventorySlot::OnAskDyedItemKey().Connect([this] { return SelectItem_UniqueKey(); }));
  ListenWhileShown(QmUILayoutInventorySlot::OnDyeTarget().Connect(
      [this](const std::shared_ptr<CDInventoryUniqItem>& item) { SelectItem(item); }));
  ListenWhileShown(QmUILayoutInventorySlot::OnDyePicked().Connect(
      [this](const std::shared_ptr<CDInventoryStackItem>& dye) { SetDyeItem(dye); }));
  ListenWhileShown(QmUILayoutInventorySlot::OnDyeTooltip().Connect(
      [](const Quenmar::GameData::DBC_ItemData* dye, rt::Vector3 pos, rt::Transform* follow) {
        if (QmUIWindowTooltipDyeColor* w = QmUIMode::WindowTooltipDyeColor()) w->ShowTooltipColor(dye, pos, follow, true);
      }));
}

// The order matters: potion rows, then item lists, then the choice. The item lists may pick a
// default target, which the last step then applies.
void QmUIWindowDyeMain::OnShowAfter() {
  // The player's own room character and the friends' avatars are hidden while the preview stands
  // in; OnHideAfter brings them back.
  if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->SetIsObjectActive(false);
  if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->SetActiveAll(false);
  // The first tab is switched on to agree with the list, as SetByUniqueItem ends by selecting
  // SkinType::ALL.
  for (size_t i = 0; i < ToggleDressSkinType.size(); ++i)
    if (rt::ui::UIToggle* t = ToggleDressSkinType[i].Get()) t->Set(i == 0, false);
  CDUser* user = User();
  if (ObjectHandler && user && user->Char) ObjectHandler->InitCustomObject(std::make_shared<QmCharLookOfChar>(user->Char));
  if (CDDye* dye = Dye()) {
    // The empty state comes first. With no target the hint text stays; once a target is selected,
    // CheckCorrectDyeSetting clears it or replaces it with a warning.
    dye->SetTargetItemName(std::string());
    dye->SetIsTargetItemNull(true);
    dye->SetIsColorPartIVisible(false);
    dye->SetMsgWarning(QmString::Get(static_cast<Ref_UIString>(kHintChooseText)).value_or(std::string()));
  }
  MakeDyeItemlist();
  if (DyeItemSlotLayout) {
    QmUILayoutScrollView::Records rows;
    for (const CDInventoryStackItemPtr& stack : DyeItemList)
      rows.push_back(std::make_shared<QmUILayoutInventorySlot::ItemSlotData>(stack, InvenType::Main_Inven, false,
                                                                             eQmIndicatorOption::None, false));
    std::optional<QmUILayoutScrollView::Items> laid =
        DyeItemSlotLayout->AutoSettingLayout(m_bDyeShowPosSave, static_cast<int>(rows.size()), &rows);
    // An empty list replaces the old rows when nothing was laid out, so focusing and refreshing do
    // not reach rows of an earlier show.
    DyeItemDatas = laid ? *laid : QmUILayoutScrollView::Items{};
  }
  SetByUniqueItem(SortDyeAbleItem());
  // Read from CDDye at this point because SetByUniqueItem may just have filled TargetItem.
  TakeChoice(Dye()->DyeStackItem, Dye()->TargetItem);
}

// SetDyeItem already reselects the current target under the new potion; SelectItem then applies
// the wanted one. A null target makes SelectItem return early, so the info update is sent here as
// well.
void QmUIWindowDyeMain::TakeChoice(const CDInventoryStackItemPtr& stack, const CDInventoryUniqItemPtr& target) {
  FocusDyeItem(stack);
  SetDyeItem(stack);
  SelectItem(target);
  EventExecuteUpdateInfo();
}

void QmUIWindowDyeMain::OnHideAfter() {
  HidePanels();
  // The choice is dropped with the window, so a later show starts from what its opener stores.
  Dye()->DyeStackItem = nullptr;
  Dye()->TargetItem = nullptr;
  for (size_t i = 0; i < ToggleDressSkinType.size(); ++i)
    if (rt::ui::UIToggle* t = ToggleDressSkinType[i].Get()) t->Set(i == 0, false);
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  // The dress room and the craft loading window take over from here, so the room characters stay
  // hidden while either of them shows.
  const bool keepHidden = mgr && (mgr->IsShowWindow(eQmWindowType::Dressroom_main) ||
                                  mgr->IsShowWindow(eQmWindowType::Craft_Loading));
  if (keepHidden) return;
  if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->SetIsObjectActive(true);
  if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->SetActiveAll(true);
}

// The argument is ignored: both layouts are cleared with false. The row lists go too, leaving
// RefreshRows and the focus methods nothing to walk.
void QmUIWindowDyeMain::ClearLayoutScrollView(bool) {
  TargetItemDatas.clear();
  DyeItemDatas.clear();
  if (ItemSlotLayout) ItemSlotLayout->ClearLayout(false);
  if (DyeItemSlotLayout) DyeItemSlotLayout->ClearLayout(false);
}

void QmUIWindowDyeMain::OnUpdateUI() { UpdateColorCycle(rt::Time::Time()); }

// ---- The lists

void QmUIWindowDyeMain::MakeDyeItemlist() {
  DyeItemList.clear();
  CDUser* user = User();
  if (user && user->Inventory)
    for (const CDInventoryStackItemPtr& stack : user->Inventory->StackItemList) {
      if (!stack || !IsColourPotion(stack->ItemData())) continue;
      // Stacks of one potion become one row with their counts added: two stacks of the same
      // Item_ID holding 3 and 4 show as one of 7. The sum goes into the copy made below, so the
      // inventory's own counts do not change.
      auto same = std::find_if(DyeItemList.begin(), DyeItemList.end(),
                               [&](const CDInventoryStackItemPtr& e) { return e->Item_ID() == stack->Item_ID(); });
      if (same != DyeItemList.end()) {
        (*same)->SetItem_Count((*same)->Item_Count() + stack->Item_Count());
        continue;
      }
      auto copy = std::make_shared<CDInventoryStackItem>();
      stack->CopyTo(*copy);  // the client key goes with it
      DyeItemList.push_back(copy);
    }
  // Potions with an equal SortIndex keep their inventory order.
  std::stable_sort(DyeItemList.begin(), DyeItemList.end(), [](const auto& a, const auto& b) {
    const DBC_ItemData* ra = a->ItemData();
    const DBC_ItemData* rb = b->ItemData();
    return (ra ? ra->SortIndex() : 0) < (rb ? rb->SortIndex() : 0);
  });
}

// Worn items come first, then lower SortIndex: a worn item with index 90 stands before an unworn
// one with 10. SetByUniqueItem relies on this order when it picks a default target. The caller
// gets a copy of the sorted list.
std::vector<CDInventoryUniqItemPtr> QmUIWindowDyeMain::SortDyeAbleItem() {
  CDUser* user = User();
  if (!user || !user->Inventory) return {};
  auto& items = user->Inventory->UniqueItemList;
  const CDChar* look = user->Char.get();
  // The inventory's own list: other windows see the new order too.
  std::stable_sort(items.begin(), items.end(), [look](const auto& a, const auto& b) {
    // A null entry, or a user without a character, counts as not worn; the comparison then rests
    // on SortIndex, with 0 for a missing row.
    const bool wa = look && a && look->IsEquipItem(*a);
    const bool wb = look && b && look->IsEquipItem(*b);
    if (wa != wb) return wa;
    const DBC_ItemData* ra = a ? a->ItemData() : nullptr;
    const DBC_ItemData* rb = b ? b->ItemData() : nullptr;
    return (ra ? ra->SortIndex() : 0) < (rb ? rb->SortIndex() : 0);
  });
  return items;
}

void QmUIWindowDyeMain::SetByUniqueItem(const std::vector<CDInventoryUniqItemPtr>& items) {
  DyeableItemDict.clear();
  // This reference stays valid while the next line adds keys, because std::map does not move its
  // elements on insertion.
  auto& all = DyeableItemDict[SkinType::ALL];
  for (SkinType t : {SkinType::CLOTHES, SkinType::HAIR, SkinType::EYE}) DyeableItemDict[t];
  for (const CDInventoryUniqItemPtr& item : items) {
    const DBC_ItemData* row = item ? item->ItemData() : nullptr;
    // Entries that are not clothing items are dropped. A clothing item of some other skin type
    // still appears under ALL, but under no tab of its own.
    if (!row || row->ItemType != Ref_ItemType::CLOTHITEM) continue;
    all.push_back(item);
    if (row->SkinType == SkinType::CLOTHES || row->SkinType == SkinType::HAIR || row->SkinType == SkinType::EYE)
      DyeableItemDict[row->SkinType].push_back(item);
  }
  // The player's body decides: the try-on copy may not have been made from her look yet (the
  // dye opened from a potion before the dress room ever opened).
  CDEditModeCharacterEquip* tryOn = TryOn();
  const CDUser* user = User();
  const CDChar* avatar = user ? user->Char.get() : nullptr;
  // Without a chosen target the first item that fits the player's body is taken. As worn items are
  // sorted to the front, that is a worn one when one fits. This is the inventory's own object;
  // SelectItem replaces it with a clone.
  if (!Dye()->TargetItem && tryOn && avatar)
    for (const CDInventoryUniqItemPtr& item : all)
      if (avatar->IsReqBodyType(*item)) {
        Dye()->TargetItem = item;
        tryOn->ItemEquip(item.get(), eEquip::Max);
        break;
      }
  SelectSkinType(SkinType::ALL);
}

void QmUIWindowDyeMain::LayOutTargets(const std::vector<CDInventoryUniqItemPtr>& items) {
  if (!ItemSlotLayout) return;
  QmUILayoutScrollView::Records rows;
  for (const CDInventoryUniqItemPtr& item : items)
    rows.push_back(std::make_shared<QmUILayoutInventorySlot::ItemSlotData>(item, InvenType::Main_Inven, true,
                                                                           eQmIndicatorOption::None));
  std::optional<QmUILayoutScrollView::Items> laid =
      ItemSlotLayout->AutoSettingLayout(true, static_cast<int>(rows.size()), &rows);
  // These row items are what FocusTargetItem and RefreshRows search, so they are replaced with
  // each layout.
  TargetItemDatas = laid ? *laid : QmUILayoutScrollView::Items{};
}

// The scroll position is saved under the old type before CurListItemCharSkinType changes; the
// other way round it would overwrite the new tab's saved position.
void QmUIWindowDyeMain::SelectSkinType(SkinType type) {
  if (ItemSlotLayout) ScrollPosDict[CurListItemCharSkinType] = ItemSlotLayout->GetShowPosition();
  CurListItemCharSkinType = type;
  if (ItemSlotLayout) ItemSlotLayout->SetShowPosition(ScrollPosDict[type]);
  LayOutTargets(DyeableItemDict[type]);
  // This scrolls to the target when its row is in the new list, and does nothing otherwise.
  FocusTargetItem(Dye()->TargetItem);
}

void QmUIWindowDyeMain::FocusDyeItem(const CDInventoryStackItemPtr& stack) {
  if (!stack || !DyeItemSlotLayout) return;
  for (const auto& item : DyeItemDatas) {
    auto data = item ? item->GetDrawData<QmUILayoutInventorySlot::ItemSlotData>() : nullptr;
    // Compared by client key, since the rows hold copies from MakeDyeItemlist and the pointers
    // would differ.
    if (data && data->Item() && data->Item()->Item_ClientKey == stack->Item_ClientKey) {
      DyeItemSlotLayout->FocusLayoutRect(item, eQmLayoutAlign::Center, 0);
      return;
    }
  }
}

void QmUIWindowDyeMain::FocusTargetItem(const CDInventoryUniqItemPtr& target) {
  if (!target || !ItemSlotLayout) return;
  for (const auto& item : TargetItemDatas) {
    auto data = item ? item->GetDrawData<QmUILayoutInventorySlot::ItemSlotData>() : nullptr;
    // Compared by unique key, since the current target is a clone or the try-on's worn copy, not
    // the inventory object in the row.
    if (data && data->UniqItem() && data->UniqItem()->Item_UniqueKey == target->Item_UniqueKey) {
      ItemSlotLayout->FocusLayoutRect(item, eQmLayoutAlign::Center, 0);
      return;
    }
  }
}

// ---- Choosing

void QmUIWindowDyeMain::SetDyeItem(const CDInventoryStackItemPtr& stack) {
  // Stored before anything else, as the check inside SelectItem reads the potion back from CDDye.
  Dye()->DyeStackItem = stack;
  CDDye* dye = Dye();
  if (!stack) {
    if (dye) dye->SetIsDyeItemNull(true);
    // The stored colours go back onto the target first, because NotCorrectSettingProcess rebuilds
    // the try-on from that target and would otherwise show the removed potion's colour.
    InitTargetItemSkinColor();
    NotCorrectSettingProcess();
    return;
  }
  // Marks the potion as the latest pick, so that a mismatch found by CheckCorrectDyeSetting also
  // raises a message box. The check clears the mark.
  IsChooseDyeItem = true;
  const DBC_ItemData* row = stack->ItemData();
  if (dye && row) {
    dye->SetIsDyeItemNull(false);
    dye->SetDyeItemName(row->Name());
    dye->SetDyeItemIcon(SpriteOr(row->AtlasType, row->IconId()));
    dye->SetDyeItemIconA(SpriteOr(row->AtlasType, row->IconId_ColorA()));
    dye->DyeItemIconColor = QmUtil::GetColorById(row->SkinColorAId(), 0);
    // The second icon takes colour 1 of the same colour id whose colour 0 tints the first; no
    // separate B id is involved.
    const bool twoTone = QmUtil::IsCustomColorId(row->SkinColorAId());
    dye->SetIsShowDyeReadyIconB(twoTone);
    if (twoTone) {
      dye->SetDyeItemIconB(SpriteOr(row->AtlasType, row->IconId_ColorB()));
      dye->DyeItemIconColorB = QmUtil::GetColorById(row->SkinColorAId(), 1);
    }
  }
  // The previous potion's colours are cleared before the loop, which fills either
  // NewCustomColorData or DyeColorList. With neither filled there is nothing to cycle.
  NewCustomColorData = nullptr;
  DyeColorList.clear();
  if (row)
    for (int32_t id : row->DyeColorIdListArray) {
      const DBC_ColorListData* colour = DBC_ColorListData::GetData(id, false);
      if (!colour) continue;
      // The id is left at the last one found, or at the first multi-colour one. For plain ids 11,
      // 12, 13 it ends at 13, and the cycle's first step then puts 11.
      m_DyeSkinColorID = id;
      UpdateEquipItemDye();
      if (colour->CustomColorsCnt() > 0) {
        // A multi-colour colour: no cycle.
        NewCustomColorData = colour;
        DyeColorList.clear();
        break;
      }
      // Table channels of 0 to 255 become 0 to 1, for example 51 becomes 0.2.
      DyeColorList.emplace_back(colour->ColorR() / 255.0f, colour->ColorG() / 255.0f, colour->ColorB() / 255.0f,
                                colour->ColorA() / 255.0f);
    }
  nColorIndex = 0;
  // The time is set to now rather than now plus ChangeTime, so the first colour is due at the next
  // update.
  ChangelastTime = rt::Time::Time();
  // Runs the check and the repaint again for the same target under the new potion.
  SelectItem(Dye()->TargetItem);
  // Without a target nothing above told the rows of the new potion.
  if (!Dye()->TargetItem) RefreshRows();
}

// Rebuilds the try-on from the player's look, then puts the target on. It works from TargetItem as
// it stands, so its colours must already be the ones to show.
void QmUIWindowDyeMain::ResetTryOn() {
  CDEditModeCharacterEquip* tryOn = TryOn();
  CDUser* user = User();
  if (!tryOn || !user || !user->Char) return;
  tryOn->Clear();
  const DBC_ItemData* row = TargetItemData();
  // With no target, or one the player's body can wear, her own body type is kept.
  if (!Dye()->TargetItem || user->Char->IsReqBodyType(*Dye()->TargetItem)) {
    tryOn->Init(*user->Char);
  } else if (row && row->ReqBodyTypeArray && !row->ReqBodyTypeArray->empty()) {
    // The item needs another body: the preview takes the first type it lists, so a list of 3 and 5
    // gives 3.
    tryOn->Init(*user->Char);
    tryOn->SetBodyType(static_cast<int32_t>(row->ReqBodyTypeArray->front()));
  }
  if (Dye()->TargetItem) tryOn->ItemEquip(Dye()->TargetItem.get(), eEquip::Max);
}

void QmUIWindowDyeMain::SelectItem(const CDInventoryUniqItemPtr& chosen) {
  // Held apart: callers pass the current target itself, which changes below.
  const CDInventoryUniqItemPtr item = chosen;
  if (!item) return;
  // The outgoing target gets its stored colours back. When the same item is chosen again, this
  // also keeps the clone below from starting with a previewed colour.
  if (Dye()->TargetItem) InitTargetItemSkinColor();
  // A copy of the same kind (a worn copy copies only into its own kind).
  Dye()->TargetItem = std::dynamic_pointer_cast<CDInventoryUniqItem>(item->Clone());
  // The cast gives null when the clone is of another kind; the target is then empty and nothing
  // more is painted.
  if (!Dye()->TargetItem) return;
  CDDye* dye = Dye();
  const DBC_ItemData* row = TargetItemData();
  // The colour parts are set up when there is both a potion and a dyeable item. Otherwise the item
  // is just worn on the preview with the panels hidden.
  if (Dye()->DyeStackItem && HasColourPart(row)) {
    const bool ok = CheckCorrectDyeSetting();
    if (dye) dye->SetIsColorPartIVisible(ok);
    if (!ok) {
      NotCorrectSettingProcess();
      // NotCorrectSettingProcess has already repainted the avatar and refreshed the rows.
      return;
    }
    bool hasB = row->IsSkinColorB();
    const DBC_ColorListData* colour = DBC_ColorListData::GetData(m_DyeSkinColorID, false);
    // A two-tone hair colour dyes the whole hair through part A.
    if (hasB && row->SkinType == SkinType::HAIR && colour && colour->CustomColorsCnt() == 2) hasB = false;
    if (dye) {
      dye->SetTargetItemName(row->Name());
      dye->SetIsColorA(row->IsSkinColorA());
      dye->SetIsColorB(hasB);
    }
    if (hasB) {
      if (ToggleColorPart01) ToggleColorPart01->Set(true, false);
    } else if (ToggleColorPart00) {
      ToggleColorPart00->Set(true, false);
    }
    ShowGroup(ToggleObjectColorPart01.Get(), hasB);
    ShowGroup(ToggleObjectColorPart00.Get(), !hasB);
    // Must follow the two ShowGroup calls, because it picks the swatches by which panel is active.
    SetNewCustomColor();
    // The new target must be on the try-on before OnTogglePartA, which looks up the worn copy
    // there and paints it.
    ResetTryOn();
    OnTogglePartA();
  } else {
    if (dye) {
      dye->SetIsColorPartIVisible(false);
      dye->SetTargetItemName(row ? row->Name() : std::string());
      dye->SetIsColorA(row && row->IsSkinColorA());
      dye->SetIsColorB(row && row->IsSkinColorB());
    }
    ResetTryOn();
    // Called for the warning text and flags it sets; the result is not needed, as the panels are
    // hidden either way.
    CheckCorrectDyeSetting();
    HidePanels();
  }
  UpdateCharacterEquip();
  EventExecuteUpdateInfo();
  RefreshRows();
}

// Panel 00 is tested before panel 01, and with neither active nothing is set. A plain potion
// passes a null colour here, since NewCustomColorData is filled just for multi-colour ones.
void QmUIWindowDyeMain::SetNewCustomColor() {
  const bool panel00 = ToggleObjectColorPart00 && ToggleObjectColorPart00->GetGameObject()->ActiveSelf();
  const bool panel01 = ToggleObjectColorPart01 && ToggleObjectColorPart01->GetGameObject()->ActiveSelf();
  QmUICustomColorInfo* normal = panel00 ? Part00_NormalCustomColor.Get() : panel01 ? Part01_NormalCustomColor.Get() : nullptr;
  QmUICustomColorInfo* selected = panel00 ? Part00_SelectCustomColor.Get() : panel01 ? Part01_SelectCustomColor.Get() : nullptr;
  if (normal) normal->SetCustomColor(NewCustomColorData, false);
  if (selected) selected->SetCustomColor(NewCustomColorData, false);
}

void QmUIWindowDyeMain::OnTogglePartA() {
  IsDyeSkinColorA = true;
  // Both parts return to their stored colours before one is painted, so a preview on the other
  // part does not linger.
  InitTargetItemSkinColor();
  // Taken between the reset and the painting, so DyeablePartColor holds the part's colour before
  // dyeing; one line later ColorA would already be the potion's.
  if (CDDye* dye = Dye()) dye->DyeablePartColor = dye->ColorA;
  UpdateEquipItemDye();
}

void QmUIWindowDyeMain::OnTogglePartB() {
  // With stored ids A 11 and B 21 and potion id 35, switching here from part A leaves A back at 11
  // and B at 35, while DyeablePartColor shows the colour of 21.
  IsDyeSkinColorA = false;
  InitTargetItemSkinColor();
  if (CDDye* dye = Dye()) dye->DyeablePartColor = dye->ColorB;
  UpdateEquipItemDye();
}

// The inventory item is the reference for undoing a preview: its A and B ids are copied onto the
// worn try-on item. Nothing changes if the item is no longer in the inventory or the try-on wears
// nothing in that place.
void QmUIWindowDyeMain::InitTargetItemSkinColor() {
  CDUser* user = User();
  CDEditModeCharacterEquip* tryOn = TryOn();
  if (!Dye()->TargetItem || !user || !user->Inventory || !tryOn) return;
  CDInventoryUniqItemPtr stored = user->Inventory->GetUniqItemByUniqueKey(Dye()->TargetItem->Item_UniqueKey);
  std::shared_ptr<CDEquipItem> worn = tryOn->GetSkinEquipItem(GetItemEquipType(*Dye()->TargetItem));
  if (!stored || !worn) return;
  worn->SetSkinColorIdA(stored->SkinColorIdA());
  worn->SetSkinColorIdB(stored->SkinColorIdB());
  // From here the target and the try-on share one object, so painting the worn item also changes
  // TargetItem.
  Dye()->TargetItem = worn;
  if (CDDye* dye = Dye()) {
    dye->ColorA = QmUtil::GetColorById(stored->SkinColorIdA(), 0);
    dye->ColorB = QmUtil::GetColorById(stored->SkinColorIdB(), 0);
  }
}

// Writes m_DyeSkinColorID to the part named by IsDyeSkinColorA and leaves the other part alone.
// The inventory item is not written.
void QmUIWindowDyeMain::UpdateEquipItemDye() {
  CDEditModeCharacterEquip* tryOn = TryOn();
  if (!Dye()->TargetItem || !tryOn) return;
  std::shared_ptr<CDEquipItem> worn = tryOn->GetSkinEquipItem(GetItemEquipType(*Dye()->TargetItem));
  if (!worn || !HasColourPart(worn->ItemData())) return;
  CDDye* dye = Dye();
  if (IsDyeSkinColorA) {
    worn->SetSkinColorIdA(m_DyeSkinColorID);
    if (dye) dye->ColorA = QmUtil::GetColorById(m_DyeSkinColorID, 0);
  } else {
    worn->SetSkinColorIdB(m_DyeSkinColorID);
    if (dye) dye->ColorB = QmUtil::GetColorById(m_DyeSkinColorID, 0);
  }
  UpdateCharacterEquip();  // the preview repaints from the try-on look
}

// While a potion of plain colours is cycling, the next step replaces this id.
void QmUIWindowDyeMain::SetDyeSkinColorID(int32_t id) {
  m_DyeSkinColorID = id;
  UpdateEquipItemDye();
}

// Returns true when the pair can be dyed, and also when either half is still missing. Besides the
// result it sets the warning text and the target flag in CDDye, and it ends the potion-just-picked
// mark.
bool QmUIWindowDyeMain::CheckCorrectDyeSetting() {
  CDDye* dye = Dye();
  const DBC_ItemData* target = TargetItemData();
  const DBC_ItemData* potion = DyeStackItemData();
  auto fail = [&](int32_t warning, bool targetNull) {
    if (dye) {
      dye->SetMsgWarning(QmString::Get(static_cast<Ref_GameString>(warning)).value_or(std::string()));
      dye->SetIsTargetItemNull(targetNull);
    }
    // Cleared on failure too, so when TakeChoice checks a second time for the same potion the
    // message box does not appear again.
    IsChooseDyeItem = false;
    return false;
  };
  // An item without a colour part fails even before a potion is chosen.
  if (Dye()->TargetItem && !HasColourPart(target)) return fail(kWarnNoColourPart, true);
  if (target && potion) {
    bool allowed = false;
    switch (target->SkinType) {
      case SkinType::EYE: allowed = potion->IsDyeingEye(); break;
      case SkinType::HAIR: allowed = potion->IsDyeingHair(); break;
      case SkinType::CLOTHES: allowed = potion->IsDyeingCloth(); break;
      default: break;
    }
    if (!allowed) {
      // Read before fail() resets it. A mismatch after a potion pick shows the box and keeps the
      // target flag as present; after an item pick there is no box and the target is flagged as
      // null.
      const bool justChosen = IsChooseDyeItem;
      if (justChosen) QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgCannotDye);
      return fail(kWarnCannotDye, !justChosen);
    }
  }
  if (dye) {
    dye->SetIsTargetItemNull(false);
    dye->SetMsgWarning(std::string());
  }
  IsChooseDyeItem = false;
  return true;
}

void QmUIWindowDyeMain::HidePanels() {
  ShowGroup(ToggleObjectColorPart00.Get(), false);
  ShowGroup(ToggleObjectColorPart01.Get(), false);
  ShowGroup(ToggleObjectColorPart02.Get(), false);
}

// The shared way out for a missing potion or a pair that does not match: the colour parts are
// hidden and the target is worn again without painting it.
void QmUIWindowDyeMain::NotCorrectSettingProcess() {
  HidePanels();
  if (CDDye* dye = Dye()) {
    dye->SetIsColorPartIVisible(false);
    dye->SetIsColorA(false);
    dye->SetIsColorB(false);
  }
  ResetTryOn();
  UpdateCharacterEquip();
  EventExecuteUpdateInfo();
  RefreshRows();
}

void QmUIWindowDyeMain::RefreshRows() {
  const DBC_ItemData* potion = DyeStackItemData();
  const DBC_ItemData* target = TargetItemData();
  for (const auto* list : {&TargetItemDatas, &DyeItemDatas})
    for (const auto& item : *list)
      if (QmUILayoutInventorySlot* row = item ? item->GetDrawItem<QmUILayoutInventorySlot>() : nullptr)
        row->UpdateDyeInfo(potion, target);
}

// Hands the preview a new look made from the try-on character, so changes to the worn items show
// up after this call.
void QmUIWindowDyeMain::UpdateCharacterEquip() {
  CDEditMode* mode = CDEditMode::Get();
  if (ObjectHandler && mode && mode->EditCharactrEquip)
    ObjectHandler->InitCustomObject(std::make_shared<QmCharLookOfChar>(mode->EditCharactrEquip));
}

// Rebuilds the item lists from the inventory and returns to the ALL list; a target already chosen
// is kept.
void QmUIWindowDyeMain::UpdateUniqueItem() { SetByUniqueItem(SortDyeAbleItem()); }

// ---- The colour cycle

void QmUIWindowDyeMain::UpdateColorCycle(float now) {
  CDDye* dye = Dye();
  // The confirmation shows: the colours hold still.
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  QmUIWindowData* readyRow = mgr ? mgr->GetWindowData(eQmWindowType::Dye_Ready) : nullptr;
  if (QmUIWindow* ready = readyRow ? readyRow->Inst() : nullptr; ready && ready->IsShowWindow()) return;
  // An empty DyeColorList also covers multi-colour potions, which therefore keep their one colour.
  if (!dye || dye->IsTargetItemNull() || !Dye()->DyeStackItem || DyeColorList.empty()) return;
  // Despite its name, ChangelastTime holds the time the next step is due once a step has run.
  if (ChangelastTime != 0 && now < ChangelastTime) return;
  const DBC_ItemData* potion = DyeStackItemData();
  if (!potion || potion->DyeColorIdListArray.empty()) return;
  const int32_t count = static_cast<int32_t>(DyeColorList.size());
  // Wraps to the start: with 3 colours the index runs 0, 1, 2, then 3 becomes 0.
  nColorIndex = nColorIndex % count;
  const auto& ids = potion->DyeColorIdListArray;
  if (static_cast<size_t>(nColorIndex) < ids.size()) m_DyeSkinColorID = ids[static_cast<size_t>(nColorIndex)];
  // Paints the worn item by id and sets the part's colour from that id; the next line then puts
  // the list's own colour in its place.
  UpdateEquipItemDye();
  (IsDyeSkinColorA ? dye->ColorA : dye->ColorB) = DyeColorList[static_cast<size_t>(nColorIndex)];
  // Counted from now, not from the missed due time, so a long frame causes one step and no
  // catching up. With ChangeTime at 1, a step at 10.4 makes the next one due at 11.4.
  ChangelastTime = now + ChangeTime;
  ++nColorIndex;
}

// ---- Buttons

void QmUIWindowDyeMain::OnSkinTab() {
  // Must stay in the order of ToggleDressSkinType, as the toggle's index picks the type.
  static constexpr SkinType kTabs[] = {SkinType::ALL, SkinType::CLOTHES, SkinType::HAIR, SkinType::EYE};
  rt::ui::UIToggle* on = rt::ui::UIToggle::current;
  // A toggle that was switched off is ignored, so one tab change selects one list.
  if (!on || !on->value()) return;
  for (size_t i = 0; i < ToggleDressSkinType.size() && i < std::size(kTabs); ++i)
    if (ToggleDressSkinType[i].Get() == on) SelectSkinType(kTabs[i]);
}

void QmUIWindowDyeMain::OnClickDye() {
  // The potion and the target are handed on through an ask, so this window does not open the
  // confirmation itself.
  QmOpenByAsk(CDDyeWindowAsks::Get().OpenReady, Dye()->DyeStackItem, Dye()->TargetItem);
}

// Drops the target and closes the colour tooltip. The window is not closed here, and the potion
// stays chosen until OnHideAfter.
void QmUIWindowDyeMain::OnClickExit() {
  Dye()->TargetItem = nullptr;
  if (QmUIWindowTooltipDyeColor* tooltip = QmUIWindowTooltipDyeColor::Current()) QmUIWindow::CloseWindow(tooltip);
}

QmObjectChar* QmUIWindowDyeMain::Character() { return ObjectHandler ? ObjectHandler->CharObj() : nullptr; }

void QmUIWindowDyeMain::Rotate(bool clockwise) {
  QmTurnCharacter(Character(), clockwise);
}
