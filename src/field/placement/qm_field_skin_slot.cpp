/*
 * Mirrors one zone's wall and floor skins out of the working field so that a room edit can show
 * them as slot buttons. Start blanks the slot and then fills it through SetUpFromField, which
 * relies on the zone id and zone key that SetArea stored earlier. Areas not bound by SetArea are
 * looked up by zone id on demand. The skins held here are the slot's own objects, and callers of
 * GetSkinItem receive further copies.
 */
#include "field/placement/qm_field_skin_slot.h"

#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_edit_mode_field.h"
#include "context/home/cd_field.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"

using Quenmar::GameData::DBC_ItemData;

RT_ROOT_RECORD(QmFieldSkinSlot, RT_FIELD(ItemSlot_Wall), RT_FIELD(ItemSlot_Floor), RT_FIELD(Indicator_Wall),
               RT_FIELD(Indicator_Floor))
RT_COMPONENT(QmFieldSkinSlot)

namespace {
// A missing object is ignored, and SetActive is called only when the state really changes.
void ShowObject(rt::GameObject* go, bool show) {
  if (go && go->ActiveSelf() != show) go->SetActive(show);
}
}  // namespace

// Both skins exist from construction on, so they can be read before Start has run.
QmFieldSkinSlot::QmFieldSkinSlot()
    : skinItem_Wall(std::make_shared<CDSkinItem>(kWallSkin)), skinItem_Floor(std::make_shared<CDSkinItem>(kFloorSkin)) {
  skinItem_Wall->Clear();
  skinItem_Floor->Clear();
}
QmFieldSkinSlot::~QmFieldSkinSlot() = default;

// Replaces both skin copies, so anything put into them before the first frame is dropped. The
// buttons must be hidden before SetUpFromField, because that call shows again the ones that have
// an icon.
void QmFieldSkinSlot::Start() {
  skinItem_Wall = std::make_shared<CDSkinItem>(kWallSkin);
  skinItem_Wall->Clear();
  skinItem_Floor = std::make_shared<CDSkinItem>(kFloorSkin);
  skinItem_Floor->Clear();
  if (ItemSlot_Wall) ShowObject(ItemSlot_Wall->GetGameObject(), false);
  if (ItemSlot_Floor) ShowObject(ItemSlot_Floor->GetGameObject(), false);
  SetDeActive_Indicators();
  SetUpFromField();
}

// Without a working field nothing changes. A kind whose area or skin is not found keeps its
// present icon and copy, so the blank look comes from Start.
void QmFieldSkinSlot::SetUpFromField() {
  CDEditMode* edit = CDEditMode::Get();
  const std::shared_ptr<CDEditModeField> field = edit ? edit->EditField : nullptr;
  if (!field) return;
  auto take = [&](eQmFieldAreaKind kind, int32_t skinType, std::shared_ptr<CDSkinItem>& into) {
    std::shared_ptr<CDSkinItem> skin;
    if (!field->GetSkinItem(MyZoneUniqueKey, skinType, skin) || !skin || skin->Item_ID() <= 0) return;
    const DBC_ItemData* row = skin->ItemData();
    // An item without a data row gives an empty icon name, which hides the button, yet the skin
    // itself is still copied below.
    SetSlotIcon(kind, row ? static_cast<int32_t>(row->AtlasType) : 0, row ? row->IconId() : std::string());
    // The clone keeps the slot's skin a separate object from the one in the working field.
    into = skin->CloneSkin();
  };
  if (GetArea(eQmFieldAreaKind::Floor)) take(eQmFieldAreaKind::Floor, kFloorSkin, skinItem_Floor);
  if (GetArea(eQmFieldAreaKind::Wall)) take(eQmFieldAreaKind::Wall, kWallSkin, skinItem_Wall);
}

// Called once per area, so a slot with both kinds takes two calls. The zone id and key are stored
// even when the area is null; with no working field the key is -1.
void QmFieldSkinSlot::SetArea(int32_t zoneId, QmFieldArea* area) {
  MyZoneId = zoneId;
  CDEditMode* edit = CDEditMode::Get();
  MyZoneUniqueKey = edit && edit->EditField ? edit->EditField->GetZoneUniqueKeyByID(zoneId) : -1;
  if (!area) return;
  if (area->Info.AreaKind == eQmFieldAreaKind::Wall) {
    mArea_Wall = area;
    if (QmFieldTileMgr* tiles = QmFieldTileMgr::Get()) {
      const rt::Vector3 a = tiles->GetWorldPosByTileCoord(area->Info.StartCoord, eQmFieldZValue::Zero);
      const rt::Vector3 b = tiles->GetWorldPosByTileCoord(area->Info.Mid1, eQmFieldZValue::Zero);
      // The slot floats halfway between the wall's start and Mid1: x values of 2 and 6 give 4.
      SlotPos = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f};
    }
  } else if (area->Info.AreaKind == eQmFieldAreaKind::Floor) {
    mArea_Floor = area;
  }
}

QmFieldArea* QmFieldSkinSlot::GetArea(eQmFieldAreaKind kind) {
  if (kind != eQmFieldAreaKind::Floor && kind != eQmFieldAreaKind::Wall) return nullptr;
  // Held by reference, so an area found below is stored in the member and later calls skip the
  // lookup.
  rt::Ref<QmFieldArea>& bound = kind == eQmFieldAreaKind::Wall ? mArea_Wall : mArea_Floor;
  if (!bound) {
    QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
    QmFieldZone* zone = nullptr;
    if (tiles && tiles->GetFieldZone(MyZoneId, zone) && zone) bound = zone->GetFieldArea(kind);
  }
  return bound.Get();
}

// Of the slot's own skin only the item id is carried over; the kind and zone key are set afresh.
// Changing the result does not alter the slot.
std::shared_ptr<CDSkinItem> QmFieldSkinSlot::GetSkinItem(eQmFieldAreaKind kind) const {
  if (kind != eQmFieldAreaKind::Floor && kind != eQmFieldAreaKind::Wall) return nullptr;
  const bool wall = kind == eQmFieldAreaKind::Wall;
  const std::shared_ptr<CDSkinItem>& own = wall ? skinItem_Wall : skinItem_Floor;
  auto copy = std::make_shared<CDSkinItem>(wall ? kWallSkin : kFloorSkin);
  copy->Clear();
  if (own) copy->SetItem_ID(own->Item_ID());
  copy->placeSkinType = wall ? kWallSkin : kFloorSkin;
  copy->Zone_UniqueKey = MyZoneUniqueKey;
  return copy;
}

void QmFieldSkinSlot::SetActive(bool active) { ShowObject(GetGameObject(), active); }

void QmFieldSkinSlot::SetDeActive_Indicators() {
  Show_Indicator_Wall = false;
  Show_Indicator_Floor = false;
  ShowIndicators();
}

// The two indicators exclude each other: lighting one clears the other's flag before both are
// applied.
void QmFieldSkinSlot::SetActive_Indicator_Wall() {
  Show_Indicator_Wall = true;
  Show_Indicator_Floor = false;
  ShowIndicators();
}

void QmFieldSkinSlot::SetActive_Indicator_Floor() {
  Show_Indicator_Wall = false;
  Show_Indicator_Floor = true;
  ShowIndicators();
}

void QmFieldSkinSlot::ShowIndicators() {
  ShowObject(Indicator_Wall.Get(), Show_Indicator_Wall);
  ShowObject(Indicator_Floor.Get(), Show_Indicator_Floor);
}

// The name is stored before the button is looked up, so SlotIconName answers even for a slot
// without that button. The atlas type is not used here, and a hidden button keeps its previous
// sprite.
void QmFieldSkinSlot::SetSlotIcon(eQmFieldAreaKind kind, int32_t, const std::string& iconName) {
  if (kind != eQmFieldAreaKind::Floor && kind != eQmFieldAreaKind::Wall) return;
  const bool wall = kind == eQmFieldAreaKind::Wall;
  (wall ? iconWall_ : iconFloor_) = iconName;
  rt::ui::UIButton* button = wall ? ItemSlot_Wall.Get() : ItemSlot_Floor.Get();
  if (!button) return;
  ShowObject(button->GetGameObject(), !iconName.empty());
  if (!iconName.empty()) button->normalSprite = iconName;
}
