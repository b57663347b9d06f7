/*
 * Lets the player try on owned clothes, hair, eyes and accessories on a preview character, and
 * keeps slots, list and buttons in step with it. The try-on state lives in the shared edit mode,
 * not in the user's character, so rolling back means copying the character's worn items over
 * again. Equipping or removing an item changes that state first, then redraws the preview, updates
 * the buttons, and rebuilds the list, which leaves out whatever the preview wears. The edit mode
 * must be initialised on show before this works, and it is ended on hide.
 */
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"

#include "ui_base/kit/qm_ui_drag_drop_item.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_character_facing.h"
#include "characters/qm_characters.h"
#include "context/character/cd_avatar.h"
#include "context/character/cd_dress_room.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "field/grid/constants.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_buff_info.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/kit/qm_ui_list_view.h"
#include "ui_base/framework/qm_ui_sub_state_handler.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui/slots/economy/qm_ui_layout_character_change_slot.h"
#include "ui/slots/economy/qm_ui_layout_dress_room_slot.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "ui/windows/dress_room/qm_dress_room_neighbours.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowDressRoom, QmUIWindow, RT_FIELD(ObjectHandler), RT_FIELD(SlotLayout), RT_FIELD(btn_edit),
          RT_FIELD(btn_dress), RT_FIELD(SubStateHandlerEdit), RT_FIELD(SubStateHandlerDress),
          RT_FIELD(BuffTweenAnimPlayer), RT_FIELD(EquipSlotInfo), RT_FIELD(ToggleDressSkinType),
          RT_FIELD(BuffPlusColor), RT_FIELD(BuffMinusColor), RT_FIELD(BuffZeroColor), RT_FIELD(BuffBgPlusColor),
          RT_FIELD(BuffBgMinusColor), RT_FIELD(BuffBgZeroColor), RT_FIELD(m_BuffListView), RT_FIELD(AccTargetClose),
          RT_FIELD(HairCustomColor), RT_FIELD(ToggleEditBodyType), RT_FIELD(ToggleEditSkinType),
          RT_FIELD(ToggleEditFaceType), RT_FIELD(CharacterEditSlotLayout))
QM_UI_WINDOW_REGISTER(WindowDressRoom, Dressroom_main, QmUIWindowDressRoom)

#define QM_UI_DRESS_ROOM_METHODS(X)                                                                     \
  X(OnClickSceneCharacter) X(OnClickSceneDressRoom) X(OnClickChangePopUp) X(OnClickClose) X(OnClickOpenDye) \
  X(OnClickRollBack) X(OnClickCharRotCW) X(OnClickCharRotCCW) X(OnClickAccTargetClose)                   \
  X(OnClickDressRoomSlotExtend) X(OnItemSlotClick) X(ShowCharEditUI) X(OnClickItemPartBodytype)        \
  X(OnClickItemPartBodyColor) X(OnClickItemPartFaceSkin) X(OnSkinTab) X(OnEquipSlotClick) X(OnClickShare)
// The confirm button sends without a sub-state to apply afterwards.
#define QM_UI_DRESS_ROOM_MESSAGES(X) QM_UI_DRESS_ROOM_METHODS(X) X(OnCharPreviewItemEquip)
RT_MESSAGE_NAMES(QmUIDressRoomMessages, QM_UI_DRESS_ROOM_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_DRESS_ROOM_MESSAGES)

rt::Seam<IQmDressRoomNeighbours>& DressRoomNeighboursSeam() {
  // Built on first use, so other start-up code can ask for the seam in any order. Until something
  // is installed, the stand-by object without neighbours answers.
  static rt::Seam<IQmDressRoomNeighbours> seam("IQmDressRoomNeighbours", "windows", [] {
    return std::shared_ptr<IQmDressRoomNeighbours>(std::make_shared<QmDressRoomNoNeighbours>());
  });
  return seam;
}
RT_SEAM_AT_START(DressRoomNeighboursSeam);

namespace {

using eEquip = QmDBChar::eEquip;
using SkinType = Type_ItemCharSkinType;

// The order matters: index 0 to 3 corresponds to accessory slot numbers 1 to 4, which
// GetItemEquipType relies on.
constexpr eEquip kAccessories[] = {eEquip::Accessory1, eEquip::Accessory2, eEquip::Accessory3, eEquip::Accessory4};
// Slots that RollBackCharacter empties before dressing the preview again. The length, seven, also
// limits how many slot buttons OnEquipSlotClick looks at.
constexpr eEquip kWornSlots[] = {eEquip::Hair,       eEquip::Eye,        eEquip::Clothes,   eEquip::Accessory1,
                                 eEquip::Accessory2, eEquip::Accessory3, eEquip::Accessory4};

// Depends on the four accessory values being consecutive in the enum, as does the slot arithmetic
// in ItemEquip.
bool IsAccessory(eEquip slot) { return slot >= eEquip::Accessory1 && slot <= eEquip::Accessory4; }

CDUser* User() { return ClientData::MyUser(); }

int32_t CurrentAvatarId() {
  CDUser* user = User();
  // 0 stands for no avatar; SetByUniqueItem then leaves out any item that carries an avatar id of
  // 1 or more.
  return user && user->Avatar ? user->Avatar->AvatarId : 0;
}

SkinType SkinOf(const CDInventoryItem& item) {
  const DBC_ItemData* row = item.ItemData();
  // An item without a table row gets Max, which falls into the default branch of the switches that
  // use this.
  return row ? row->SkinType : SkinType::Max;
}

// The tab index of a skin type: clothes 0, hair 1, eye 2, accessory 3, all 4; -1 for others.
int TabOf(SkinType type) {
  switch (type) {
    case SkinType::CLOTHES: return 0;
    case SkinType::HAIR: return 1;
    case SkinType::EYE: return 2;
    case SkinType::ZACC: return 3;
    case SkinType::ALL: return 4;
    default: return -1;
  }
}

// The preview wears a copy, so changes to the worn item do not reach the inventory's own record.
std::shared_ptr<CDEquipItem> WornCopy(const CDInventoryUniqItem& item) {
  auto worn = std::make_shared<CDEquipItem>();
  item.CopyTo(*worn);
  return worn;
}

}  // namespace

QmUIWindowDressRoom::QmUIWindowDressRoom() {
  RT_MESSAGE_METHODS(QmUIDressRoomMessages, QM_UI_DRESS_ROOM_METHODS);
  RegisterMessage(std::string(QmUIDressRoomMessages::OnCharPreviewItemEquip),
                  [this](const std::any&) { OnCharPreviewItemEquip(nullptr); });
  // A worn item dragged out of its slot is taken off here.
  clearSlotAsked_ = QmUIEquipSlotDragDropItem::ClearSlotAsk().OnAsked().Connect([this](eEquip slot, bool& cleared) {
    // The flag is shared between listeners: once another one has cleared the slot, this window
    // leaves it alone.
    if (!cleared && IsPresentedAs(eQmWindowType::Dressroom_main)) cleared = EquipItemClear(slot);
  });
}

QmUIWindowDressRoom* QmUIWindowDressRoom::Current() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  if (!mgr) return nullptr;
  QmUIWindowData* row = mgr->GetWindowData(eQmWindowType::Dressroom_main);
  QmUIWindow* w = row ? row->Inst() : nullptr;
  return dynamic_cast<QmUIWindowDressRoom*>(w);
}

CDEditModeCharacterEquip* QmUIWindowDressRoom::Edit() const {
  CDEditMode* mode = CDEditMode::Get();
  return mode ? mode->EditCharactrEquip.get() : nullptr;
}

// ---- Lifecycle

void QmUIWindowDressRoom::OnAwakeUI() {
  // The buff rows are collected again from the list view, so earlier entries must go first or they
  // would be held twice.
  m_ItemBuffs.clear();
  if (m_BuffListView)
    for (QmUIListViewItemBuff* row : m_BuffListView->GetComponentsInChildren<QmUIListViewItemBuff>(true))
      m_ItemBuffs.emplace_back(row);
  if (CDEditMode* mode = CDEditMode::Get())
    SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), mode));
}

void QmUIWindowDressRoom::OnShowBefore() {
  // Its worn-item slots and skin tabs.
  ListenWhileShown(QmUIDressRoomSlotHandler::OnEquipSlot().Connect(
      [this](eQmEquipSlot slot, bool empty) { SelectEquipSlot(static_cast<eEquip>(slot), empty); }));
  ListenWhileShown(QmUIDressRoomSlotHandler::OnNewEquipSlot().Connect(
      [this](eQmEquipSlot slot) { SelectNewEquipSlot(static_cast<eEquip>(slot)); }));
  ListenWhileShown(QmUIDressTabHandler::OnSelectSkin().Connect([this](SkinType skin) { SelectSkinType(skin); }));
  // The clothes rows and the character part rows, while the dress room shows them.
  ListenWhileShown(QmUILayoutDressRoomSlot::OnShowItemInfo().Connect(
      [this](const std::shared_ptr<CDInventoryUniqItem>& item) { ShowItemInfo(item); }));
  ListenWhileShown(QmUILayoutDressRoomSlot::OnDragIndicator().Connect(
      [this](const std::shared_ptr<CDInventoryUniqItem>& item) { SetIndicator(item); }));
  ListenWhileShown(QmUILayoutDressRoomSlot::OnDropEquip().Connect(
      [this](const std::shared_ptr<CDInventoryUniqItem>& item, int32_t slot) {
        // The slot of a drop matters just for accessories; for other items ItemEquip works the
        // slot out from the skin type.
        ItemEquip(item, static_cast<eEquip>(slot), true);
      }));
  ListenWhileShown(QmUILayoutCharacterChangeSlot::OnAskPickedPart().Connect([this] { return nSelectCharPartId; }));
  ListenWhileShown(QmUILayoutCharacterChangeSlot::OnPartPicked().Connect(
      [this](const Quenmar::GameData::DBC_CharPartData* part) { SelectPartItem(part); }));
  CDAvatarPreset* presets = CDAvatarPreset::Get();
  ListenWhileShown(presets->OnWornLookChanged().Connect([this](bool rebuilt) { UpdatePreviewChar(rebuilt); }));
  // Kept in a member instead of going through ListenWhileShown, so this listener is not tied to
  // the time the window is shown.
  m_avatarAdded = presets->OnAvatarAdded().Connect([this](bool atOwnHome) { OnAvatarAdded(atOwnHome); });
  // SetScene may have chosen the preset scene before this show, so its sub-state is applied again
  // here.
  if (CurSceneType == DressRoomSceneType::AVATAR_PRESET) SetCustomSubState("Avatar_Preset");
}

void QmUIWindowDressRoom::OnAvatarAdded(bool atOwnHome) {
  if (atOwnHome) RollBackDressRoom();
  else SetSceneType(DressRoomSceneType::DRESS_ROOM);
}

void QmUIWindowDressRoom::OnShowAfter() {
  // The preset scene has been prepared by SetScene; going on would switch the scene back to the
  // dress room and start a new edit session.
  if (CurSceneType == DressRoomSceneType::AVATAR_PRESET) return;
  IsMoveDyeWindow = false;
  CurSceneType = DressRoomSceneType::DRESS_ROOM;
  // The player's own character and the friends' avatars are hidden while the dress room is up;
  // OnHideBefore brings them back.
  if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->SetIsObjectActive(false);
  if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->SetActiveAll(false);
  if (ObjectHandler)
    ObjectHandler->SettingStartAnimInfo("stand01", "", static_cast<int32_t>(QmSkelAnimControl::ePlayType::AutoSetting),
                                        false, "");
  UpdateButtonState(true);
  for (const auto& slot : EquipSlotInfo)
    if (slot) slot->EmptySlot();
  CDUser* user = User();
  CDEditMode* mode = CDEditMode::Get();
  // Without a user or an edit mode the window stays open with empty slots, and no edit session
  // starts.
  if (!user || !mode) return;
  // Has to come before the roll-back and the list and buff updates below, which belong to the
  // session it opens.
  mode->Init(*user, eEditKind::DressRoom, {static_cast<int32_t>(Ref_ItemType::CLOTHITEM)});
  CurListItemCharSkinType = SkinType::ALL;
  RollBack();
  UpdateCharEditItemList();
  DefaultBuffValue();
  EditEquipBuffValue();
  CharacterEditSetPrice();
  SetAccTargetClose(false);
  if (CDEditModeCharacterEquip* edit = Edit()) edit->IndicatorClose();
}

void QmUIWindowDressRoom::OnHideBefore() {
  // An empty id list together with type Max means that nothing is focused, so both are reset;
  // SettingIndicator tests for exactly this pair.
  FocusItemIDList.clear();
  FocusItemType = Ref_ItemType::Max;
  if (CDEditMode* mode = CDEditMode::Get()) mode->End(eEditKind::DressRoom);
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  // When the dye window is showing, the room's characters stay hidden. A missing manager counts as
  // the dye window not showing.
  if (!mgr || !mgr->IsShowWindow(eQmWindowType::Dye_Main)) {
    if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->SetIsObjectActive(true);
    if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->SetActiveAll(true);
  }
  // Scroll positions are remembered per tab just while the window is open; the next show starts
  // each tab at the top values again.
  ScrollPositionAll = ScrollPositionEye = ScrollPositionHair = ScrollPositionAcc = ScrollPositionCloth = {};
  if (SlotLayout) SlotLayout->SetShowPosition({});
  // Index 4 is the tab for all items, matching the skin type that OnShowAfter selects.
  for (size_t i = 0; i < ToggleDressSkinType.size(); ++i)
    if (rt::ui::UIToggle* t = ToggleDressSkinType[i].Get()) t->Set(i == 4, false);
  if (CurSceneType != DressRoomSceneType::AVATAR_PRESET) {
    if (ToggleEditBodyType) ToggleEditBodyType->Set(true, false);
    if (ToggleEditSkinType) ToggleEditSkinType->Set(false, false);
    if (ToggleEditFaceType) ToggleEditFaceType->Set(false, false);
  }
  // The marks for new items go away once the dress mode has been left. Hiding the window while
  // that mode is still present keeps them.
  if (!QmUtil::IsExistModeNow({eQmUIMode::Room_Dress}))
    if (CDUser* user = User())
      if (user->Inventory)
        for (const CDInventoryUniqItemPtr& item : user->Inventory->UniqueItemList)
          if (item) item->IsShowNewItemMark(false);
}

void QmUIWindowDressRoom::ClearLayoutScrollView(bool) {
  // Dropped together with the layouts, so that no later indicator or focus pass walks rows that
  // have been cleared.
  m_DressItemDatas.clear();
  if (SlotLayout) SlotLayout->ClearLayout(false);
  if (CharacterEditSlotLayout) CharacterEditSlotLayout->ClearLayout(false);
}

void QmUIWindowDressRoom::SetScene(DressRoomSceneType scene) {
  // Stored before anything else because UpdateButtonState reads it when it decides on the confirm
  // button.
  CurSceneType = scene;
  if (scene == DressRoomSceneType::DRESS_ROOM) {
    UpdateCharacterEquip();
    UpdateDressItemList();
    UpdateCharEditTagState();
  } else if (scene == DressRoomSceneType::CHARACTER_EDIT) {
    SelectPartType(PartType::BODYTYPE, true);
    RefreshGuideText();
    UpdatePrice();
  } else {
    DefaultAvatarPreset(PartType::BODYTYPE);
    UpdatePrice();
    // Passing false still leaves confirm enabled, since the scene is already the preset one;
    // roll-back is disabled.
    UpdateButtonState(false);
    SetCustomSubState("Avatar_Preset");
  }
}

// ---- The item list

void QmUIWindowDressRoom::UpdateDressItemList() {
  CDUser* user = User();
  if (!user || !user->Inventory || !user->Char) return;
  const std::vector<CDInventoryUniqItemPtr> sorted = user->Inventory->SortByIndexUniqItems(user->Char->Char_ID());
  SetByUniqueItem(sorted);
  // SetByUniqueItem just refills the per-type lists. Choosing the current type again is what lays
  // the rows out, with the scroll position saved and restored on the way.
  SelectSkinType(CurListItemCharSkinType);
}

// Sorts the owned items into one list per tab. An item worn by the preview, marked for sale or
// held by another preset appears in none of them.
void QmUIWindowDressRoom::SetByUniqueItem(const std::vector<CDInventoryUniqItemPtr>& items) {
  SkinItemDic.clear();
  CurEquipItem.clear();
  std::vector<CDInventoryUniqItemPtr> eye, hair, clothes, acc, all;
  CDEditModeCharacterEquip* edit = Edit();
  const int32_t avatarId = CurrentAvatarId();
  for (const CDInventoryUniqItemPtr& item : items) {
    if (!item) continue;
    // Compared with the preview, not with the saved character, so an item taken off in the preview
    // returns to the list before anything is confirmed.
    if (edit && edit->IsEquipItem(*item)) {
      CurEquipItem.push_back(item);
      continue;
    }
    // Matched by unique key, because two owned items may share the same item id.
    const bool sold = std::any_of(SellItemList.begin(), SellItemList.end(), [&](const CDInventoryUniqItemPtr& s) {
      return s && s->Item_UniqueKey == item->Item_UniqueKey;
    });
    if (sold) continue;
    // With avatar 2 active, items with avatar id 0 or 2 stay in the list and an item with id 3 is
    // skipped.
    if (item->AvatarId >= 1 && item->AvatarId != avatarId) continue;  // another preset wears it
    all.push_back(item);
    switch (SkinOf(*item)) {
      case SkinType::EYE: eye.push_back(item); break;
      case SkinType::HAIR: hair.push_back(item); break;
      case SkinType::CLOTHES: clothes.push_back(item); break;
      case SkinType::ZACC: acc.push_back(item); break;
      // Items of other skin types stay in the list of all items but get no tab of their own.
      default: break;
    }
  }
  // All five types get an entry, even an empty one, so SelectSkinType finds a list and clears the
  // rows of the tab shown before.
  SkinItemDic[SkinType::EYE] = std::move(eye);
  SkinItemDic[SkinType::HAIR] = std::move(hair);
  SkinItemDic[SkinType::CLOTHES] = std::move(clothes);
  SkinItemDic[SkinType::ZACC] = std::move(acc);
  // Copied, not moved as the lists above, because the slot count below still reads it.
  SkinItemDic[SkinType::ALL] = all;
  CDUser* user = User();
  CDEditMode* mode = CDEditMode::Get();
  if (mode && mode->EditInventory && user && user->Inventory)
    mode->EditInventory->SetUniqueSlotCountInfo(all, user->Inventory->DressRoomExpandDataID());
}

// Returns the address of the member so that SelectSkinType can both save and restore through it;
// null for a type without a tab.
rt::Vector2* QmUIWindowDressRoom::ScrollPositionOf(SkinType type) {
  switch (type) {
    case SkinType::ALL: return &ScrollPositionAll;
    case SkinType::EYE: return &ScrollPositionEye;
    case SkinType::HAIR: return &ScrollPositionHair;
    case SkinType::ZACC: return &ScrollPositionAcc;
    case SkinType::CLOTHES: return &ScrollPositionCloth;
    default: return nullptr;
  }
}

void QmUIWindowDressRoom::SelectSkinType(SkinType type) {
  // The position must be saved while the old type is still current; after the assignment below it
  // would be stored under the new tab.
  if (SlotLayout)
    if (rt::Vector2* was = ScrollPositionOf(CurListItemCharSkinType)) *was = SlotLayout->GetShowPosition();
  CurListItemCharSkinType = type;
  // Set before the rows are laid out, and UpdateLayoutScroll is then told to keep the position.
  if (SlotLayout)
    if (rt::Vector2* to = ScrollPositionOf(type)) SlotLayout->SetShowPosition(*to);
  auto it = SkinItemDic.find(type);
  // Before the first SetByUniqueItem there is no entry, so the type changes but the rows stay as
  // they are.
  if (it != SkinItemDic.end()) UpdateLayoutScroll(it->second, true);
}

void QmUIWindowDressRoom::UpdateLayoutScroll(const std::vector<CDInventoryUniqItemPtr>& items, bool keepPosition) {
  if (!SlotLayout) return;
  QmUILayoutScrollView::Records records;
  records.reserve(items.size());
  for (const CDInventoryUniqItemPtr& item : items)
    records.push_back(std::make_shared<QmUILayoutDressRoomSlot::ItemSlotData>(item));
  CDUser* user = User();
  // Zero when there is no inventory, in which case no empty slots are added.
  const int32_t capacity = user && user->Inventory ? user->Inventory->MaxUniqueSlotCount() : 0;
  // Fills up with empty slots to the storage size: 12 items with a capacity of 20 get 8 empty
  // rows, while 25 items stay 25, as nothing is cut off.
  while (static_cast<int32_t>(records.size()) < capacity)
    records.push_back(std::make_shared<QmUILayoutDressRoomSlot::ItemSlotData>(true));
  std::optional<QmUILayoutScrollView::Items> laid =
      SlotLayout->AutoSettingLayout(keepPosition, static_cast<int>(records.size()), &records);
  m_DressItemDatas = laid ? *laid : QmUILayoutScrollView::Items{};
  // Comes last because it marks the rows stored just above.
  SettingIndicator();
}

void QmUIWindowDressRoom::SettingIndicator() {
  // Nothing to focus, so the rows and the scroll position are left untouched.
  if (FocusItemIDList.empty() && FocusItemType == Ref_ItemType::Max) return;
  std::vector<std::shared_ptr<QmUILayoutItem>> collected;
  for (const auto& item : m_DressItemDatas) {
    auto data = item ? item->GetDrawData<QmUILayoutDressRoomSlot::ItemSlotData>() : nullptr;
    if (!data) continue;
    // Reset before matching, so that a row marked by an earlier focus loses its mark when it no
    // longer fits.
    data->IndicatorOption() = eQmIndicatorOption::None;
    const DBC_ItemData* row = data->ItemData();
    if (!row) continue;
    // Type Max means that the id list decides; any other type ignores the list and matches all
    // rows of that type.
    if (FocusItemType == Ref_ItemType::Max) {
      for (int32_t id : FocusItemIDList)
        if (id == row->ItemId()) {
          data->IndicatorOption() = FocusIndicatorOption;
          collected.push_back(item);
        }
    } else if (row->ItemType == FocusItemType) {
      data->IndicatorOption() = FocusIndicatorOption;
      collected.push_back(item);
    }
  }
  // Redraws all rows, not just the collected ones, because rows that lost their mark need it too.
  for (const auto& item : m_DressItemDatas)
    if (QmUILayoutDressRoomSlot* row = item ? item->GetDrawItem<QmUILayoutDressRoomSlot>() : nullptr) row->UpdateIndicator();
  // A single match is centred. With several, the first goes to the top, which leaves room below it
  // for the others.
  if (!collected.empty() && SlotLayout)
    SlotLayout->FocusLayoutRect(collected.front(), collected.size() == 1 ? eQmLayoutAlign::Center : eQmLayoutAlign::Top, 0);
}

void QmUIWindowDressRoom::FocusIndicatorByItemID(int32_t itemId, eQmIndicatorOption option) {
  FocusIndicatorByItemID(std::vector<int32_t>{itemId}, option);
}

void QmUIWindowDressRoom::FocusIndicatorByItemID(const std::vector<int32_t>& itemIds, eQmIndicatorOption option) {
  // The request is only stored here. It takes effect when UpdateLayoutScroll next lays the rows
  // out, so it can be made before the list exists.
  FocusItemIDList = itemIds;
  FocusItemType = Ref_ItemType::Max;
  FocusIndicatorOption = option;
}

void QmUIWindowDressRoom::FocusIndicatorByItemType(Ref_ItemType type, eQmIndicatorOption option) {
  // Clearing the ids keeps the two kinds of focus exclusive: this one goes by type alone.
  FocusItemIDList.clear();
  FocusItemType = type;
  FocusIndicatorOption = option;
}

// ---- Try-on

QmUIWindowDressRoom::eEquip QmUIWindowDressRoom::GetItemEquipType(const CDInventoryUniqItem& item) {
  // Items that are neither eyes, hair nor accessories count as clothes, including those without a
  // table row.
  switch (SkinOf(item)) {
    case SkinType::EYE: return eEquip::Eye;
    case SkinType::HAIR: return eEquip::Hair;
    case SkinType::ZACC: {
      const int32_t acc = static_cast<int32_t>(item.AccessorySlot);
      // Accessory slot 3 gives index 2, thus Accessory3. A value outside 1 to 4, such as an unset
      // one, falls through to Accessory1.
      if (acc >= 1 && acc <= 4) return kAccessories[acc - 1];
      return eEquip::Accessory1;
    }
    default: return eEquip::Clothes;
  }
}

QmUIWindowDressRoom::SkinType QmUIWindowDressRoom::SkinTypeOfSlot(eEquip slot) {
  switch (slot) {
    case eEquip::Hair: return SkinType::HAIR;
    case eEquip::Eye: return SkinType::EYE;
    case eEquip::Clothes: return SkinType::CLOTHES;
    default: return IsAccessory(slot) ? SkinType::ZACC : SkinType::ALL;
  }
}

// Puts an item on the preview. Slot Max lets the method choose; a given slot is used directly
// unless the item was dragged, in which case the slot is worked out again and the dropped one
// serves as a hint for accessories.
void QmUIWindowDressRoom::ItemEquip(const CDInventoryUniqItemPtr& item, eEquip slot, bool dragged) {
  CDEditModeCharacterEquip* edit = Edit();
  if (!item || !edit) return;
  // Clears the number left from an earlier try-on; it is set again below once an accessory slot
  // has been settled.
  item->AccessorySlot = Type_AccessorySlot::NONE;
  const DBC_ItemData* row = item->ItemData();
  const SkinType skin = row ? row->SkinType : SkinType::Max;
  if (slot == eEquip::Max || dragged) {
    switch (skin) {
      case SkinType::EYE: slot = eEquip::Eye; break;
      case SkinType::HAIR: slot = eEquip::Hair; break;
      case SkinType::CLOTHES: slot = eEquip::Clothes; break;
      case SkinType::ZACC: {
        // One pass over the four slots finds the first free one and the first with the same part
        // type. The same part type wins over a free slot, so two accessories of one part type are
        // not worn together by this choice.
        bool anyWorn = false, allWorn = true;
        std::optional<eEquip> same, empty;
        for (eEquip a : kAccessories) {
          std::shared_ptr<CDEquipItem> worn = edit->GetSkinEquipItem(a);
          if (!worn) {
            allWorn = false;
            if (!empty) empty = a;
            continue;
          }
          anyWorn = true;
          const DBC_ItemData* wornRow = worn->ItemData();
          // The item's own row cannot be null here: without a row the skin type is Max and the
          // switch takes its default branch.
          if (!same && wornRow && wornRow->AccPartType == row->AccPartType) same = a;
        }
        if (same) {
          slot = *same;
        } else if (anyWorn && allWorn) {
          // No accessory of the part type and no free slot: a drop goes where it was dropped,
          // a tap asks the player which to replace.
          if (dragged) return ItemEquip(item, IsAccessory(slot) ? slot : eEquip::Accessory1, false);
          // Remembered for SelectNewEquipSlot, which equips this item once the player has picked a
          // slot. Nothing on the preview changes until then.
          m_CurrentUniqItem = item;
          SetAccTargetClose(true);
          return;
        } else if (anyWorn) {
          // A free slot surely exists here, since something is worn but not in all four: with
          // slots 1 and 3 taken, the item goes to Accessory2.
          slot = *empty;
        } else {
          slot = dragged && IsAccessory(slot) ? slot : eEquip::Accessory1;
        }
        break;
      }
      default:
        // Items of any other skin type cannot be worn, so the preview is left as it is.
        return;
    }
  } else if (slot != eEquip::Accessory1 && slot != eEquip::Accessory2 && slot != eEquip::Accessory3) {
    slot = eEquip::Accessory4;  // the accessory chooser's fourth slot
  }
  // Turns the slot into the number from 1 to 4 that GetItemEquipType reads back: Accessory3 is two
  // past Accessory1, plus one makes 3.
  if (IsAccessory(slot))
    item->AccessorySlot = static_cast<Type_AccessorySlot>(static_cast<int32_t>(slot) - static_cast<int32_t>(eEquip::Accessory1) + 1);
  // The item already in that slot is left alone, which avoids rebuilding the preview and the list
  // for nothing. A different one has to come off before the new one goes in.
  if (std::shared_ptr<CDEquipItem> current = edit->GetSkinEquipItem(slot)) {
    if (current->Item_UniqueKey == item->Item_UniqueKey) return;
    edit->RemoveEquip(slot);
  }
  PreviewCharAddEquip(slot, WornCopy(*item), true);
  // Items that name an animation play it when put on; for others the preview's animation is not
  // touched.
  if (ObjectHandler && row && !row->AnimName().empty())
    ObjectHandler->SettingStartAnimInfo(row->AnimName(), "", static_cast<int32_t>(QmSkelAnimControl::ePlayType::AutoSetting),
                                        true, "");
  // Runs after the item is in the edit state, so the buff values follow the new outfit.
  EditEquipBuffValue();
}

// Shows a worn item in its slot and adds it to the edit state. Callers that add several items pass
// false for refresh and update the preview, buttons and list once afterwards.
void QmUIWindowDressRoom::PreviewCharAddEquip(eEquip slot, std::shared_ptr<CDEquipItem> worn, bool refresh) {
  CDEditModeCharacterEquip* edit = Edit();
  if (!edit || !worn) return;
  const size_t index = static_cast<size_t>(slot);
  // The slot widgets are indexed by the enum value itself, so their order in the window has to
  // follow the enum. A slot beyond the array simply has no widget.
  if (index < EquipSlotInfo.size())
    if (QmUIBaseItemSlotInfo* info = EquipSlotInfo[index].Get()) info->SetItemSlot(worn.get(), 1, nullptr, false);
  if (slot == eEquip::Hair && HairCustomColor) {
    const DBC_ColorListData* shown = nullptr;
    // Colour A is tried before B, and the first with custom colours is shown. If neither has any,
    // null is passed on, so the colour of the previous hair is not kept.
    for (int32_t id : {worn->SkinColorIdA(), worn->SkinColorIdB()}) {
      const DBC_ColorListData* colour = DBC_ColorListData::GetData(id, false);
      if (colour && colour->CustomColorsCnt() >= 1) {
        shown = colour;
        break;
      }
    }
    HairCustomColor->SetCustomColor(shown, false);
  }
  // The pointer is moved away here, so everything that reads the worn item has to stand above this
  // line.
  edit->AddEquip(slot, std::move(worn));
  if (refresh) {
    UpdateCharacterEquip();
    UpdateButtonState();
    // The list comes after the item was added, because it leaves out what the preview wears.
    UpdateDressItemList();
  }
}

void QmUIWindowDressRoom::UpdateCharacterEquip() {
  CDEditMode* mode = CDEditMode::Get();
  CDEditModeCharacterEquip* edit = Edit();
  if (!mode || !edit) return;
  // The look shares ownership of the edited character instead of copying it.
  if (ObjectHandler) ObjectHandler->InitCustomObject(std::make_shared<QmCharLookOfChar>(mode->EditCharactrEquip));
  // These flags tell which slots are filled. They are derived from the edit state and have to be
  // set again after each change to it.
  edit->SetIsEquipEye(edit->GetSkinEquipItem(eEquip::Eye) != nullptr);
  edit->SetIsEquipHair(edit->GetSkinEquipItem(eEquip::Hair) != nullptr);
  edit->SetIsEquipDress(edit->GetSkinEquipItem(eEquip::Clothes) != nullptr);
  edit->SetIsEquipAcc1(edit->GetSkinEquipItem(eEquip::Accessory1) != nullptr);
  edit->SetIsEquipAcc2(edit->GetSkinEquipItem(eEquip::Accessory2) != nullptr);
  edit->SetIsEquipAcc3(edit->GetSkinEquipItem(eEquip::Accessory3) != nullptr);
  edit->SetIsEquipAcc4(edit->GetSkinEquipItem(eEquip::Accessory4) != nullptr);
}

// Takes an item off the preview. Returns true when it was worn and has been removed; on false the
// preview is unchanged.
bool QmUIWindowDressRoom::EquipItemClear(const CDInventoryUniqItemPtr& item, bool storageCheck) {
  CDEditModeCharacterEquip* edit = Edit();
  if (!item || !edit) return false;
  if (storageCheck) {
    CDEditMode* mode = CDEditMode::Get();
    const bool full = mode && mode->EditInventory && mode->EditInventory->IsDressRoomInvenFull();
    const DBC_ItemData* row = item->ItemData();
    // With full storage, only items that take up no slot may come off. An item without a table row
    // is treated as taking one.
    if (full && (!row || row->UseSlot())) {
      QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgStorageFull);
      return false;
    }
  }
  std::optional<eEquip> slot;
  // Looks the slot up by unique key in the edit state, so it does not depend on the accessory
  // number stored in the item.
  for (const auto& [s, worn] : edit->EquipItems)
    if (worn && worn->Item_UniqueKey == item->Item_UniqueKey) slot = s;
  if (!slot) return false;
  edit->RemoveEquip(*slot);
  const size_t index = static_cast<size_t>(*slot);
  if (index < EquipSlotInfo.size())
    if (QmUIBaseItemSlotInfo* info = EquipSlotInfo[index].Get()) info->EmptySlot();
  UpdateCharacterEquip();
  UpdateButtonState();
  // On the tab for all items the tab stays. On another one the list moves to the removed item's
  // own tab, so that the item can be seen there.
  if (CurListItemCharSkinType != SkinType::ALL) {
    CurListItemCharSkinType = SkinOf(*item);
    SetSkinTab(CurListItemCharSkinType);
  }
  UpdateDressItemList();
  EditEquipBuffValue();
  // Only works after the list has been rebuilt, because the item had no row while it was worn.
  FocusDressItem(item->Item_UniqueKey);
  return true;
}

bool QmUIWindowDressRoom::EquipItemClear(eEquip slot) {
  CDEditModeCharacterEquip* edit = Edit();
  CDUser* user = User();
  std::shared_ptr<CDEquipItem> worn = edit ? edit->GetSkinEquipItem(slot) : nullptr;
  if (!worn || !user || !user->Inventory) return false;
  CDInventoryUniqItemPtr owned = user->Inventory->GetUniqItemByUniqueKey(worn->Item_UniqueKey);
  // If the inventory does not hold the item, the worn copy takes its place; the unique key is all
  // that is needed to find the slot.
  if (!owned) owned = worn;
  return EquipItemClear(owned, true);
}

void QmUIWindowDressRoom::SetSkinTab(SkinType type) {
  const int tab = TabOf(type);
  // TabOf gives -1 for a type without a tab, and the window may have fewer toggles than types; in
  // both cases no toggle changes.
  if (tab < 0 || tab >= static_cast<int>(ToggleDressSkinType.size())) return;
  if (rt::ui::UIToggle* t = ToggleDressSkinType[static_cast<size_t>(tab)].Get()) t->Set(true, false);
}

void QmUIWindowDressRoom::CenterFirstRow(const std::function<bool(const CDInventoryUniqItem&)>& match) {
  if (!SlotLayout) return;
  for (const auto& item : m_DressItemDatas) {
    auto data = item ? item->GetDrawData<QmUILayoutDressRoomSlot::ItemSlotData>() : nullptr;
    // The empty slots that pad the list are passed over, so the match function always gets a real
    // item.
    if (data && !data->IsEmpty() && data->Item() && match(*data->Item())) {
      SlotLayout->FocusLayoutRect(item, eQmLayoutAlign::Center, 0);
      return;
    }
  }
}

void QmUIWindowDressRoom::FocusDressItem(int64_t uniqueKey) {
  CenterFirstRow([uniqueKey](const CDInventoryUniqItem& item) { return item.Item_UniqueKey == uniqueKey; });
}

void QmUIWindowDressRoom::SelectEquipSlot(eEquip slot, bool empty) {
  CDEditModeCharacterEquip* edit = Edit();
  CDUser* user = User();
  if (!empty && edit && user && user->Inventory)
    if (std::shared_ptr<CDEquipItem> worn = edit->GetSkinEquipItem(slot)) {
      CDInventoryUniqItemPtr shown = user->Inventory->GetUniqItemByUniqueKey(worn->Item_UniqueKey);
      if (!shown) shown = worn;
      // Assigned, not added, so older state bits are gone. OnItemInfoUse later reads this bit and
      // takes the item off instead of putting it on.
      shown->ItemState = eItemState_IsEquip;
      ShowItemInfo(shown);
    }
  const SkinType type = SkinTypeOfSlot(slot);
  // The tab for all items already contains the type, so the view just scrolls to its first row
  // instead of changing tabs.
  if (CurListItemCharSkinType == SkinType::ALL) {
    CenterFirstRow([type](const CDInventoryUniqItem& item) { return SkinOf(item) == type; });
    return;
  }
  // Already on the right tab; selecting it again would rebuild the rows for nothing.
  if (CurListItemCharSkinType == type) return;
  SelectSkinType(type);
  SetSkinTab(type);
}

void QmUIWindowDressRoom::SelectNewEquipSlot(eEquip slot) {
  // Uses the item that ItemEquip put aside when it opened the chooser. Passing a real slot and no
  // drag skips the automatic choice, so the chooser does not open again.
  ItemEquip(m_CurrentUniqItem, slot, false);
  SetAccTargetClose(false);
}

void QmUIWindowDressRoom::ShowItemInfo(const CDInventoryUniqItemPtr& item) {
  if (!item) return;
  CDUser* user = User();
  const DBC_ItemData* row = item->ItemData();
  // The wear bit is added when the character's id is among the required body types. Without a list
  // of body types the state stays as it was.
  if (row && row->ReqBodyTypeArray && user && user->Char)
    for (Ref_CharData body : *row->ReqBodyTypeArray)
      if (static_cast<int32_t>(body) == user->Char->Char_ID()) item->ItemState |= eItemState_IsWear;
  // Kept as the current item, the same field that the accessory chooser equips from.
  m_CurrentUniqItem = item;
  // The use callback holds its own reference to the item, so a rebuilt list in the meantime does
  // not release it.
  DressRoomNeighboursSeam()->ShowItemInfo(
      item, [this](int64_t key) { return Click_InfoItem_Sell(key); }, [this, item] { OnItemInfoUse(item); });
}

void QmUIWindowDressRoom::OnItemInfoUse(const CDInventoryUniqItemPtr& item) {
  if (!item) return;
  // The state bit decides, not the preview: an item with the equip bit is taken off with the
  // storage check, any other is put on with an automatic slot.
  if (item->ItemState & eItemState_IsEquip) EquipItemClear(item, true);
  else ItemEquip(item, eEquip::Max, false);
}

void QmUIWindowDressRoom::SetAccTargetClose(bool on) {
  accTargetOpen_ = on;
  if (AccTargetClose) AccTargetClose->SetActive(on);
  // The four accessory indicators follow the chooser, lighting up while a slot has to be picked
  // and going out when it closes.
  if (CDEditModeCharacterEquip* edit = Edit()) {
    edit->SetIsIndicatorAcc1(on);
    edit->SetIsIndicatorAcc2(on);
    edit->SetIsIndicatorAcc3(on);
    edit->SetIsIndicatorAcc4(on);
  }
}

// Lights the slots an item being dragged could go to. It only turns lights on; IndicatorClose or
// SetAccTargetClose turns them off.
void QmUIWindowDressRoom::SetIndicator(const CDInventoryUniqItemPtr& item) {
  CDEditModeCharacterEquip* edit = Edit();
  const DBC_ItemData* row = item ? item->ItemData() : nullptr;
  if (!edit || !row) return;
  switch (row->SkinType) {
    case SkinType::EYE: edit->SetIsIndicatorEye(true); return;
    case SkinType::HAIR: edit->SetIsIndicatorHair(true); return;
    case SkinType::CLOTHES: edit->SetIsIndicatorDress(true); return;
    case SkinType::ZACC: break;
    default: return;
  }
  auto light = [edit](eEquip a, bool on) {
    switch (a) {
      case eEquip::Accessory1: edit->SetIsIndicatorAcc1(on); break;
      case eEquip::Accessory2: edit->SetIsIndicatorAcc2(on); break;
      case eEquip::Accessory3: edit->SetIsIndicatorAcc3(on); break;
      default: edit->SetIsIndicatorAcc4(on); break;
    }
  };
  // The same preference as in ItemEquip: a worn accessory of the same part type is the only target
  // lit.
  for (eEquip a : kAccessories) {
    std::shared_ptr<CDEquipItem> worn = edit->GetSkinEquipItem(a);
    const DBC_ItemData* wornRow = worn ? worn->ItemData() : nullptr;
    if (wornRow && wornRow->AccPartType == row->AccPartType) {
      light(a, true);
      return;
    }
  }
  bool anyEmpty = false;
  // Otherwise all free slots are lit: with Accessory1 and Accessory2 worn, 3 and 4 light up.
  for (eEquip a : kAccessories)
    if (!edit->GetSkinEquipItem(a)) {
      light(a, true);
      anyEmpty = true;
    }
  // With no free slot, all four light up, since a drop may then replace any of them.
  if (!anyEmpty)
    for (eEquip a : kAccessories) light(a, true);
}

// Sets the preview back to what the user's character really wears. It does not update the slot
// flags, the list or the buttons, so the caller has to do that, as UpdatePreviewChar does.
void QmUIWindowDressRoom::RollBackCharacter() {
  CDEditModeCharacterEquip* edit = Edit();
  CDUser* user = User();
  if (!edit || !user || !user->Char) return;
  edit->Init(*user->Char);
  // Emptied before the worn items are added one by one below, so items that were merely tried on
  // cannot remain.
  edit->ClearEquip();
  for (eEquip slot : kWornSlots) {
    const size_t index = static_cast<size_t>(slot);
    if (index < EquipSlotInfo.size())
      if (QmUIBaseItemSlotInfo* info = EquipSlotInfo[index].Get()) info->EmptySlot();
  }
  // Added without a refresh, so the preview object is built once at the end and not once per item.
  for (const auto& [slot, worn] : user->Char->EquipItems)
    if (worn) PreviewCharAddEquip(slot, WornCopy(*worn), false);
  CDEditMode* mode = CDEditMode::Get();
  if (ObjectHandler && mode) ObjectHandler->InitCustomObject(std::make_shared<QmCharLookOfChar>(mode->EditCharactrEquip));
}

void QmUIWindowDressRoom::UpdatePreviewChar(bool bodyChanged) {
  (void)bodyChanged;  // the preview body is found again from the handler on every turn
  // The roll-back has to come first, because the flags, the list and the buff values below are all
  // worked out from the edit state it restores.
  RollBackCharacter();
  UpdateCharacterEquip();
  UpdateDressItemList();
  DefaultBuffValue();
  EditEquipBuffValue();
}

// ---- Change detection

bool QmUIWindowDressRoom::IsDressChanged() const {
  // Items marked for sale count as a change even if the outfit is the same.
  if (!SellItemList.empty()) return true;
  CDEditModeCharacterEquip* edit = Edit();
  CDUser* user = User();
  // With nothing to compare, the outfit counts as unchanged.
  if (!edit || !user || !user->Char) return false;
  auto count = [](const CDChar& look) {
    return std::count_if(look.EquipItems.begin(), look.EquipItems.end(), [](const auto& e) { return e.second != nullptr; });
  };
  // Comparing the counts catches added items that the loop over the saved outfit would miss: saved
  // hair only against previewed hair and eyes gives 1 and 2.
  if (count(*user->Char) != count(*edit)) return true;
  for (const auto& [slot, worn] : user->Char->EquipItems) {
    if (!worn) continue;
    std::shared_ptr<CDEquipItem> now = edit->GetSkinEquipItem(slot);
    // Catches swaps with equal counts: saved hair and eyes against previewed hair and clothes are
    // both 2, but the eye slot is now empty.
    if (!now || now->Item_UniqueKey != worn->Item_UniqueKey) return true;
  }
  return false;
}

void QmUIWindowDressRoom::UpdateButtonState() { UpdateButtonState(IsDressChanged()); }

void QmUIWindowDressRoom::UpdateButtonState(bool changed) {
  // During the start tutorial the buttons keep whatever state they have.
  if (Constants::IsStartTutorial) return;
  // These two are available only while there is no pending change; confirm and roll-back below
  // mostly do the opposite.
  if (btn_edit) btn_edit->SetIsEnabled(!changed);
  if (btn_dress) btn_dress->SetIsEnabled(!changed);
  if (CDEditModeCharacterEquip* edit = Edit()) {
    // The preset scene may be confirmed without any change of outfit.
    edit->SetIsEnabledConfirm(changed || CurSceneType == DressRoomSceneType::AVATAR_PRESET);
    edit->SetIsEnabledRollback(changed);
  }
}

// ---- Turning the preview

QmObjectChar* QmUIWindowDressRoom::Character() { return ObjectHandler ? ObjectHandler->CharObj() : nullptr; }

void QmUIWindowDressRoom::RotatePreview(bool clockwise) { QmTurnCharacter(Character(), clockwise); }

void QmUIWindowDressRoom::OnSkinTab() {
  // The order has to match TabOf, which maps the types back to the same indices for SetSkinTab.
  static constexpr SkinType kTabs[] = {SkinType::CLOTHES, SkinType::HAIR, SkinType::EYE, SkinType::ZACC, SkinType::ALL};
  rt::ui::UIToggle* on = rt::ui::UIToggle::current;
  // A toggle that is switched off is ignored; otherwise the tab being left would select its own
  // type again.
  if (!on || !on->value()) return;
  for (size_t i = 0; i < ToggleDressSkinType.size() && i < std::size(kTabs); ++i)
    if (ToggleDressSkinType[i].Get() == on) SelectSkinType(kTabs[i]);
}

void QmUIWindowDressRoom::OnEquipSlotClick() {
  rt::ui::UIButton* button = rt::ui::UIButton::current;
  CDEditModeCharacterEquip* edit = Edit();
  if (!button || !edit) return;
  for (size_t i = 0; i < EquipSlotInfo.size() && i < std::size(kWornSlots); ++i) {
    QmUIBaseItemSlotInfo* info = EquipSlotInfo[i].Get();
    // The pressed button is recognised by sharing its game object with a slot widget.
    if (!info || info->GetGameObject() != button->GetGameObject()) continue;
    // The position in the array is the slot's enum value, the same rule by which
    // PreviewCharAddEquip finds the widget.
    const eEquip slot = static_cast<eEquip>(i);
    SelectEquipSlot(slot, edit->GetSkinEquipItem(slot) == nullptr);
    edit->IndicatorClose();
    return;
  }
}

void QmUIWindowDressRoom::OnClickShare() {
  CDEditMode* mode = CDEditMode::Get();
  // Passes on the edited look, so clothes being tried on are included even if they have not been
  // confirmed.
  if (mode && mode->EditCharactrEquip) DressRoomNeighboursSeam()->WriteAvatarFeed(mode->EditCharactrEquip);
}

void QmUIWindowDressRoom::OnClickDressRoomSlotExtend() {
  if (QmUIWindowPopupExtend* extend = QmUIMode::WindowPopupExtend()) extend->ShowDressRoomExtendWindow(std::nullopt);
}
