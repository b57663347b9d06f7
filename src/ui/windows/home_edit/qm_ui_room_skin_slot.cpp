/*
 * Handles taps and drops on one zone's wall and floor skin parts and keeps the widget over its
 * place in the field. The public handlers reduce to OnClickEmpty, OnClickEnquip and SetSkinByDrag,
 * which mark this slot as selected in the shared skin manager and lead to SetItemSlot when a skin
 * is picked. SetItemSlot decides between a first skin and a replacement and passes the change to
 * the manager. With no skin picked, a tap opens the skin list or the info of the skin in place,
 * whose buttons act later through callbacks.
 */
#include "ui/windows/home_edit/qm_ui_room_skin_slot.h"

#include <exception>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "characters/qm_camera.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_edit_mode_field.h"
#include "context/home/cd_field.h"
#include "context/inventory/cd_inventory_item.h"
#include "field/grid/qm_field_area.h"
#include "field/placement/qm_field_skin_manager.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/qm_network.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_home_edit_item_windows.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"

RT_RECORD(QmUIRoomSkinSlot, QmFieldSkinSlot)
RT_COMPONENT(QmUIRoomSkinSlot)

#define QM_UI_ROOM_SKIN_SLOT_MESSAGES(X) \
  X(OnClickWall_Empty) X(OnClickFloor_Empty) X(OnClickWall_Enquip) X(OnClickFloor_Enquip)
RT_MESSAGE_NAMES(QmUIRoomSkinSlotMessages, QM_UI_ROOM_SKIN_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ROOM_SKIN_SLOT_MESSAGES)

using Quenmar::GameData::DBC_ItemData;

namespace {
// Anything that is not Floor counts as wall, here and in the other kind choices of this slot
// except SetSlotIcon, which tests for Wall.
int32_t SkinTypeOf(eQmFieldAreaKind kind) {
  return kind == eQmFieldAreaKind::Floor ? QmFieldSkinSlot::kFloorSkin : QmFieldSkinSlot::kWallSkin;
}
bool IndicatorOn(const QmFieldSkinSlot& slot, eQmFieldAreaKind kind) {
  return kind == eQmFieldAreaKind::Floor ? slot.Show_Indicator_Floor : slot.Show_Indicator_Wall;
}
}  // namespace

QmUIRoomSkinSlot::QmUIRoomSkinSlot() { RT_MESSAGE_METHODS(QmUIRoomSkinSlotMessages, QM_UI_ROOM_SKIN_SLOT_MESSAGES); }

void QmUIRoomSkinSlot::OnClickWall_Empty() { OnClickEmpty(eQmFieldAreaKind::Wall); }
void QmUIRoomSkinSlot::OnClickFloor_Empty() { OnClickEmpty(eQmFieldAreaKind::Floor); }
void QmUIRoomSkinSlot::OnClickWall_Enquip() { OnClickEnquip(eQmFieldAreaKind::Wall); }
void QmUIRoomSkinSlot::OnClickFloor_Enquip() { OnClickEnquip(eQmFieldAreaKind::Floor); }
void QmUIRoomSkinSlot::SetItemSlot_Wall(const std::shared_ptr<CDInventoryItem>& item) {
  SetItemSlot(eQmFieldAreaKind::Wall, item);
}
void QmUIRoomSkinSlot::SetItemSlot_Floor(const std::shared_ptr<CDInventoryItem>& item) {
  SetItemSlot(eQmFieldAreaKind::Floor, item);
}

// The indicator tells whether a picked skin fits this part. Unlit, the tap opens the list; lit, it
// places the picked skin.
void QmUIRoomSkinSlot::OnClickEmpty(eQmFieldAreaKind kind) {
  QmFieldSkinManager* skins = QmFieldSkinManager::instance();
  if (!IndicatorOn(*this, kind)) {
    // Nothing picked for this part: the skin list opens at the skins of this kind.
    if (QmUIWindowRoomBottomEdit* bar = QmUIWindowRoomBottomEdit::Current()) {
      // The list is filled before it is scrolled, as the scroll looks for a kind among the rows,
      // and the inventory is shown last.
      bar->UpdateInventoryUIOnlySkinItem(true, home_edit::kSkinKindMax, true);
      bar->SetScrollBySkinKind(SkinTypeOf(kind));
      bar->ShowBottomInven();
    }
    return;
  }
  if (!skins) return;
  skins->selectedSkinSlot = this;
  auto& part = kind == eQmFieldAreaKind::Floor ? skinItem_Floor : skinItem_Wall;
  // A part the working field still dresses keeps its skin, so that the pick replaces it (and the
  // old one goes back to the inventory) instead of being laid over it and lost.
  CDEditMode* edit = CDEditMode::Get();
  std::shared_ptr<CDSkinItem> worn;
  // Dressed means that the working field has a skin with an id above 0 for this zone and kind. For
  // example, with skin 12 worn and 15 picked, the part keeps 12 and SetItemSlot takes its
  // replacement branch.
  const bool dressed = edit && edit->EditField && edit->EditField->GetSkinItem(MyZoneUniqueKey, SkinTypeOf(kind), worn) &&
                       worn && worn->Item_ID() > 0;
  if (part && !dressed) part->Clear();
  if (const auto& picked = skins->GetTempInvenItem()) SetItemSlot(kind, picked);
}

// On a part that shows a skin, a tap without a picked item asks for information; with one, it
// replaces the skin, provided that the indicator for this kind is lit. A picked skin of the other
// kind therefore does nothing here.
void QmUIRoomSkinSlot::OnClickEnquip(eQmFieldAreaKind kind) {
  QmFieldSkinManager* skins = QmFieldSkinManager::instance();
  if (!skins) return;
  skins->selectedSkinSlot = this;
  // A copy of the shared pointer, not a reference, so the item lives through the placement even if
  // the manager drops its temporary item meanwhile.
  const std::shared_ptr<CDInventoryItem> picked = skins->GetTempInvenItem();
  if (!picked) {
    ShowSkinsInfo(kind);
    return;
  }
  if (IndicatorOn(*this, kind)) SetItemSlot(kind, picked);
}

// The dropped item supplies just the skin type; what gets placed is the manager's temporary item.
// Without that item, or without a data row for the dropped one, the drop has no effect beyond
// selecting the slot.
void QmUIRoomSkinSlot::SetSkinByDrag(const std::shared_ptr<CDInventoryItem>& item) {
  QmFieldSkinManager* skins = QmFieldSkinManager::instance();
  if (!skins) return;
  skins->selectedSkinSlot = this;
  const DBC_ItemData* row = item ? item->ItemData() : nullptr;
  const std::shared_ptr<CDInventoryItem> held = skins->GetTempInvenItem();
  if (!row || !held) return;
  const int32_t type = static_cast<int32_t>(row->PlaceSkinType);
  // Type and indicator must both match, so a floor skin dropped on the widget cannot land on the
  // wall part.
  if (type == kFloorSkin && Show_Indicator_Floor) SetItemSlot(eQmFieldAreaKind::Floor, held);
  if (type == kWallSkin && Show_Indicator_Wall) SetItemSlot(eQmFieldAreaKind::Wall, held);
}

void QmUIRoomSkinSlot::SetItemSlot(eQmFieldAreaKind kind, const std::shared_ptr<CDInventoryItem>& item) {
  QmFieldSkinManager* skins = QmFieldSkinManager::instance();
  if (!item || !skins) return;
  std::shared_ptr<CDSkinItem>& part = kind == eQmFieldAreaKind::Floor ? skinItem_Floor : skinItem_Wall;
  // The part is created on first use and cleared, so that the id checks below read it as empty.
  if (!part) {
    part = std::make_shared<CDSkinItem>(SkinTypeOf(kind));
    part->Clear();
  }
  // Compared by item id, not by client key: another copy of skin 12 over a worn 12 gives the
  // message and moves nothing.
  if (part->Item_ID() == item->Item_ID()) {
    home_edit::ShowMessage(kRoom_Edit_SameSkin);
    return;
  }
  // Copies the item's identity into a skin record for this zone. Shared by both branches below, so
  // a first skin and a replacement carry the same fields.
  auto takeItem = [&](CDSkinItem& skin) {
    skin.Zone_UniqueKey = MyZoneUniqueKey;
    skin.SetItem_ID(item->Item_ID());
    skin.Item_ClientKey = item->Item_ClientKey;
    // A unique key exists just for unique items; for a stacked item the cast gives null and the
    // field is left as it was.
    if (auto unique = std::dynamic_pointer_cast<CDInventoryUniqItem>(item)) skin.Item_UniqueKey = unique->Item_UniqueKey;
    skin.placeSkinType = SkinTypeOf(kind);
  };
  try {
    // An empty part is filled in place, and the manager gets a clone, so later changes to the
    // slot's own record do not reach the manager's.
    if (part->Item_ID() <= 0) {
      takeItem(*part);
      skins->OnEdit_InvenToSkinSlotSetup(part->CloneSkin(), true);
    } else {
      // For a replacement the slot's part is not written here. The manager receives the old skin
      // as a clone and the new one as a fresh record, so it can tell which goes out and which
      // comes in.
      std::shared_ptr<CDSkinItem> oldSkin = part->CloneSkin();
      oldSkin->Zone_UniqueKey = MyZoneUniqueKey;
      auto newSkin = std::make_shared<CDSkinItem>(SkinTypeOf(kind));
      takeItem(*newSkin);
      skins->OnEdit_ChangeSkinItem(oldSkin, newSkin);
    }
  } catch (const std::exception& e) {
    // The exception ends here and does not reach the UI code that sent the tap; it is reported for
    // one network kind and dropped for the others.
    if (QmNetwork::Kind == eQmNetworkKind::Orvik) QmUtil::Fabric_Exception("QmUIRoomSkinSlot.SetItemSlot", e.what(), 2);
  }
}

void QmUIRoomSkinSlot::ShowSkinsInfo(eQmFieldAreaKind kind) {
  QmFieldSkinManager* skins = QmFieldSkinManager::instance();
  if (!skins) return;
  // Slot, area and skin are stored in the manager because the keep action below calls it without
  // arguments and relies on this selection.
  skins->selectedSkinSlot = this;
  skins->selectedArea = GetArea(kind);
  skins->selectedSkinItem = GetSkinItem(kind);
  const std::shared_ptr<CDSkinItem>& own = kind == eQmFieldAreaKind::Floor ? skinItem_Floor : skinItem_Wall;
  if (own) skins->selectedSkinItem->Item_ClientKey = own->Item_ClientKey;
  // The callbacks capture this pointer, so a sale concerns the skin that was shown even if the
  // manager's selection changes while the window is open.
  const std::shared_ptr<CDSkinItem> skin = skins->selectedSkinItem;
  if (!skin || skin->Item_ID() <= 0) return;
  // The info window takes a stack item, so the skin is wrapped as a stack of one; the client key
  // is carried over to keep its identity.
  auto stack = std::make_shared<CDInventoryStackItem>(skin->Item_ID(), 1);
  stack->Item_ClientKey = skin->Item_ClientKey;
  IQmHomeEditItemWindows& windows = HomeEditItemWindowsSeam().Get();
  // The use button keeps the skin: it goes back into the working inventory.
  windows.ShowStackItemInfo(
      stack, static_cast<int32_t>(Quenmar::GameData::Ref_UIString::Btn_Item_Keep),
      [skin](int64_t) {
        // The sale asks its count (one) in the sale window; its confirm sells from the zone.
        if (!skin->ItemData()) return;
        // The windows are fetched anew instead of capturing the local reference, because this runs
        // after ShowSkinsInfo has returned.
        HomeEditItemWindowsSeam()->ShowItemSellWindow(
            skin->Item_ID(), 1, static_cast<int32_t>(SELL_TYPE::SELL_SKIN), [skin](int32_t) {
              QmFieldSkinManager* manager = QmFieldSkinManager::instance();
              // The skin leaves the zone and the selection is reset just when the manager accepts
              // the sale. The windows close in either case.
              if (manager && manager->OnEdit_SkinSlotToSell(skin, false)) {
                manager->RemoveSkins(*skin);
                manager->initSelectArea();
              }
              HomeEditItemWindowsSeam()->CloseItemWindows();
              return true;
            });
      },
      [](int64_t) {
        if (QmFieldSkinManager* manager = QmFieldSkinManager::instance()) manager->OnEdit_SkinSlotToInven();
      });
}

void QmUIRoomSkinSlot::SetSlotIcon(eQmFieldAreaKind kind, int32_t atlasType, const std::string& iconName) {
  QmFieldSkinSlot::SetSlotIcon(kind, atlasType, iconName);
  // With an empty name the base class has had its update, and the button's sprite keeps what it
  // shows.
  if (iconName.empty()) return;
  rt::ui::UIButton* button = kind == eQmFieldAreaKind::Wall ? ItemSlot_Wall.Get() : ItemSlot_Floor.Get();
  rt::ui::UISprite* sprite = button ? button->GetGameObject()->GetComponent<rt::ui::UISprite>() : nullptr;
  // With an atlas manager, the atlas type and the name are set together; without one, the name
  // alone is set on the sprite's present atlas.
  if (const QmUIAtlasManager* atlases = QmUIAtlasManager::Get(); sprite && atlases)
    atlases->SetSpriteInfo(sprite, static_cast<Type_AtlasType>(atlasType), iconName);
  else if (sprite)
    sprite->SetSpriteName(iconName);
}

void QmUIRoomSkinSlot::FollowSlotPos() {
  // A position of exactly zero on all three axes is read as not set yet, and the widget stays
  // where it is.
  if (SlotPos.x == 0 && SlotPos.y == 0 && SlotPos.z == 0) return;
  const rt::Vector3 ui = QmCamera::FieldPos_To_UIPos(SlotPos, true);
  GetTransform()->SetPosition({ui.x, ui.y, 0});
}

// The position is recomputed every frame because the camera can move; outside skin edit the work
// is skipped.
void QmUIRoomSkinSlot::Update() {
  QmFieldSkinManager* skins = QmFieldSkinManager::instance();
  if (skins && skins->isShowSkinEdit) FollowSlotPos();
}
