// How a placed object shows itself in the room's normal, carpet and flat views: its picture, its
// fade, its coloured footprint and whether a touch can reach its colliders; and the outline drawn
// around it while another object is edited.

#include "context/home/cd_field_object.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_flat_tile_ctrl.h"
#include "field/placement/qm_outline_ctrl.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/transform.h"

using Quenmar::GameData::DBC_ItemData;

namespace {
// Used for objects in the carpet view and for carpets in the flat view.
constexpr float kFadedAlpha = 0.3f;
}  // namespace

// Keeps red, green and blue of the in-game colour and changes only the alpha. The colour passes
// through the override below, which may replace it.
void QmPlacementObject::SetAlpha(float alpha) {
  Alpha = alpha;
  rt::Color tint = GetSpriteVisibleColor(eVisibleColor::InGame);
  tint.a = alpha;
  SetSpriteVisibleColor(eVisibleColor::InGame, tint);
}

void QmPlacementObject::SetSpriteVisibleColor(eVisibleColor kind, rt::Color color) {
  // The option replaces the whole colour, so the alpha set by SetAlpha goes with it.
  if (HasCustomOption(eQmPlacementOption::IngameVisibleColorIsWhite)) color = rt::Color::White();
  QmFieldObject::SetSpriteVisibleColor(kind, color);
}

void QmPlacementObject::SetViewMode(ViewModeType mode) {
  // Without a registry the object falls back to its normal look, whatever view is asked for.
  if (!ObjectManager::instance()) return SetNormalMode();
  switch (mode) {
    case ViewModeType::CARPET: SetCarpetMode(); break;
    case ViewModeType::FLAT: SetFlatMode(); break;
    case ViewModeType::NORMAL: SetNormalMode(); break;
  }
}

void QmPlacementObject::initViewMode() {
  ObjectManager* registry = ObjectManager::instance();
  // The attached object keeps its normal look and its footprint whatever view the room is in. Any
  // other object takes the room's view, or normal without a registry.
  if (registry && registry->isEditMode && registry->attachObject() == this) {
    SetFlatTileActive(true);
    return SetNormalMode();
  }
  SetViewMode(registry ? registry->CurrentViewMode : ViewModeType::NORMAL);
}

namespace {
// The object's own collider and the first one among it and its children (often the same).
void EnableColliders(rt::GameObject* go, bool own, bool child) {
  // The second search also covers the object itself. When both find the same collider the later
  // call wins, so child decides its state.
  if (rt::Collider* c = go->GetComponent<rt::Collider>()) c->SetEnabled(own);
  if (rt::Collider* c = go->GetComponentInChildren<rt::Collider>(true)) c->SetEnabled(child);
}
}  // namespace

// An object without a footprint (a friend's home) keeps its picture in the flat view.
bool QmPlacementObject::CanFlatMode() const {
  const FlatTileCtrl* tile = flatTile();
  return tile && tile->ableFlatMode;
}

// The attached object shows picture and footprint together; the others show no footprint. Each
// case ends at full alpha, which undoes the fade of the other views.
void QmPlacementObject::SetNormalMode() {
  CurrentObjectViewMode = ViewModeType::NORMAL;
  ObjectManager* registry = ObjectManager::instance();
  rt::GameObject* go = GetGameObject();
  if (registry && registry->attachObject() == this) {
    if (auto* own = go->GetComponent<rt::Collider>()) own->SetEnabled(true);
    SetSpriteActive(true);
    SetFlatTileActive(true);
  } else if (ObjectKind == eQmFieldObjectKind::Carpet) {
    // A carpet gets only its own collider back and its picture is not switched on here, since
    // neither other view switches a carpet's picture off.
    if (auto* own = go->GetComponent<rt::Collider>()) own->SetEnabled(true);
    SetFlatTileActive(false);
  } else {
    EnableColliders(go, true, true);
    SetSpriteActive(true);
    SetFlatTileActive(false);
  }
  SetAlpha(1.0f);
}

void QmPlacementObject::SetCarpetMode() {
  const DBC_ItemData* item = dbcItemData();
  // Without data the old mode stays in force, because the mode is set only after this test.
  if (!contextData_ || !item) return;
  // Set before the return further down, so an object that keeps its look still counts as being in
  // the carpet view for ShownInView and ReleaseObject.
  CurrentObjectViewMode = ViewModeType::CARPET;
  if (ObjectKind == eQmFieldObjectKind::Carpet) {
    SetAlpha(1.0f);
    SetFlatTileActive(false);
    return;
  }
  // An object that cannot go flat is left as it is, except for the produce type, which fades all
  // the same.
  if (!CanFlatMode() && item->PlaceType != Quenmar::GameData::Type_ItemPlaceType::PRODUCETYPE) return;
  // With its colliders off the faded object no longer answers a ray, so a touch can reach the
  // carpet under it.
  EnableColliders(GetGameObject(), false, false);
  SetAlpha(kFadedAlpha);
  SetSpriteActive(true);
  SetFlatTileActive(false);
}

// The order of the cases matters: the attached object comes first so that it stays visible while
// it is moved, and CanFlatMode is tested before the last case, which uses flatTile() without a
// null test.
void QmPlacementObject::SetFlatMode() {
  CurrentObjectViewMode = ViewModeType::FLAT;
  ObjectManager* registry = ObjectManager::instance();
  if (registry && registry->attachObject() == this) {
    SetSpriteActive(true);
    SetAlpha(1.0f);
    SetFlatTileActive(true);
  } else if (ObjectKind == eQmFieldObjectKind::Carpet) {
    SetAlpha(kFadedAlpha);
    if (FlatTileCtrl* tile = flatTile()) tile->SetOriginColor();
    SetFlatTileActive(false);
  } else if (!CanFlatMode()) {
    SetAlpha(1.0f);  // keeps its picture: its footprint cannot stand in for it
  } else {
    // From here the footprint stands in for the object: colliders and picture go off and the tile
    // comes on in its origin colour.
    EnableColliders(GetGameObject(), false, false);
    SetSpriteActive(false);
    flatTile()->SetOriginColor();
    SetFlatTileActive(true);
  }
}

// ---- Footprint

FlatTileCtrl* QmPlacementObject::flatTile() const { return flatTile_.Get(); }
OutlineCtrl* QmPlacementObject::outLine() const { return outLine_.Get(); }

void QmPlacementObject::initFlatTile() {
  ObjectManager* registry = ObjectManager::instance();
  // Made once per object and not at all in a friend's home, so a repeated call changes nothing.
  if (flatTile() || (registry && registry->isFriendHome())) return;
  rt::GameObject* copy = MakeFlatTileTemplate();
  copy->GetTransform()->SetParent(GetTransform(), false);
  copy->GetTransform()->SetLocalPosition(rt::Vector3::Zero());
  copy->GetTransform()->SetLocalScale({1, 1, 1});
  ++FlatTileCtrl::Make_Count;
  copy->SetActive(true);
  FlatTileCtrl* tile = copy->GetComponentInChildren<FlatTileCtrl>(true);
  if (!tile) return;
  flatTile_ = tile;
  tile->Setfurniture(this);
  // Shape and size come from the object's kind, width and height; UpdateFlatTilePosition repeats
  // this call when they have changed.
  tile->SetFlatTile(ObjectKind, PlaceWidth, PlaceHeight);
  tile->SetTileColor(contextData_.get());
  tile->SetOriginColor();
  tile->SetLayerKind(eLayerKind::NoSetting);
  tile->ResetRoomLayerKind();
}

void QmPlacementObject::SetFlatTileActive(bool show) {
  FlatTileCtrl* tile = flatTile();
  if (!tile) return;
  // Showing or hiding also resets the layer kind, so SetFlatTileLayerKind has to be called after
  // this one to have a lasting effect.
  tile->SetLayerKind(eLayerKind::NoSetting);
  tile->GetGameObject()->SetActive(show);
}

void QmPlacementObject::SetFlatTileLayerKind(eLayerKind kind) {
  if (FlatTileCtrl* tile = flatTile()) tile->SetLayerKind(kind);
}

void QmPlacementObject::UpdateFlatTilePosition() {
  if (FlatTileCtrl* tile = flatTile()) tile->SetFlatTile(ObjectKind, PlaceWidth, PlaceHeight);
}

// ---- Outline

void QmPlacementObject::initOutLine() {
  const DBC_ItemData* item = dbcItemData();
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  // An object standing on another gets no outline of its own.
  if (!contextData_ || !item || PutonParent()) return;
  // An existing outline is reused instead of making a second one. It is switched on unless this is
  // the attached object, but redrawn in both cases.
  if (OutlineCtrl* outline = outLine()) {
    ObjectManager* registry = ObjectManager::instance();
    if (!registry || registry->attachObject() != this) outline->SetActive(true);
    // An object moved since its outline was drawn gets it redrawn where it stands.
    if (mgr) outline->SetOutline(AreaInfo, *mgr);
    return;
  }
  // The tiles are needed to draw a new outline, so nothing is made without a manager.
  if (!mgr) return;
  rt::GameObject* copy = MakeOutlineTemplate();
  OutlineCtrl* outline = copy->GetComponent<OutlineCtrl>();
  copy->SetActive(true);
  outline->DrawFloorGrid(AreaInfo, *item, *mgr);
  // The outline sorts with the object's last layer and start order; an object that has no layer
  // name yet uses "Field".
  outline->SetSortingOrder(MyLastSortingLayerName.empty() ? std::string("Field") : MyLastSortingLayerName,
                           MyStartSortingOrder);
  copy->SetName(rt::Format("Outline_{0}", {item->ItemId()}));
  copy->GetTransform()->SetParent(GetTransform(), true);
  outLine_ = outline;
  outline->SetActive(true);
}

void QmPlacementObject::SetOutLineActive(bool active) {
  if (OutlineCtrl* outline = outLine()) outline->SetActive(active);
}

void QmPlacementObject::RemoveOutline() {
  if (OutlineCtrl* outline = outLine()) outline->RemoveOutline();
  // Forgetting the reference makes the next initOutLine build a new outline instead of reusing the
  // removed one.
  outLine_ = nullptr;
}
