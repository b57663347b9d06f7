// How a placed object shows itself in the room's normal, carpet and flat views: its picture, its
// fade and whether a touch can reach its colliders.

#include "context/home/cd_field_object.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/items/item_data.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"

using Quenmar::GameData::DBC_ItemData;

namespace {
constexpr float kFadedAlpha = 0.3f;
}  // namespace

void QmPlacementObject::SetAlpha(float alpha) {
  Alpha = alpha;
  rt::Color tint = GetSpriteVisibleColor(eVisibleColor::InGame);
  tint.a = alpha;
  SetSpriteVisibleColor(eVisibleColor::InGame, tint);
}

void QmPlacementObject::SetViewMode(ViewModeType mode) {
  if (!ObjectManager::instance()) return SetNormalMode();
  switch (mode) {
    case ViewModeType::CARPET: SetCarpetMode(); break;
    case ViewModeType::FLAT: SetFlatMode(); break;
    case ViewModeType::NORMAL: SetNormalMode(); break;
  }
}

void QmPlacementObject::initViewMode() {
  ObjectManager* registry = ObjectManager::instance();
  if (registry && registry->isEditMode && registry->attachObject() == this) return SetNormalMode();
  SetViewMode(registry ? registry->CurrentViewMode : ViewModeType::NORMAL);
}

namespace {
// The object's own collider and the first one among it and its children (often the same).
void EnableColliders(rt::GameObject* go, bool own, bool child) {
  if (rt::Collider* c = go->GetComponent<rt::Collider>()) c->SetEnabled(own);
  if (rt::Collider* c = go->GetComponentInChildren<rt::Collider>(true)) c->SetEnabled(child);
}
}  // namespace

void QmPlacementObject::SetNormalMode() {
  CurrentObjectViewMode = ViewModeType::NORMAL;
  ObjectManager* registry = ObjectManager::instance();
  rt::GameObject* go = GetGameObject();
  if (registry && registry->attachObject() == this) {
    if (auto* own = go->GetComponent<rt::Collider>()) own->SetEnabled(true);
    SetSpriteActive(true);
  } else if (ObjectKind == eQmFieldObjectKind::Carpet) {
    if (auto* own = go->GetComponent<rt::Collider>()) own->SetEnabled(true);
  } else {
    EnableColliders(go, true, true);
    SetSpriteActive(true);
  }
  SetAlpha(1.0f);
}

void QmPlacementObject::SetCarpetMode() {
  const DBC_ItemData* item = dbcItemData();
  if (!contextData_ || !item) return;
  CurrentObjectViewMode = ViewModeType::CARPET;
  if (ObjectKind == eQmFieldObjectKind::Carpet) {
    SetAlpha(1.0f);
    return;
  }
  // Without a footprint for the flat view only produce steps back in the carpet view.
  if (item->PlaceType != Quenmar::GameData::Type_ItemPlaceType::PRODUCETYPE) return;
  EnableColliders(GetGameObject(), false, false);
  SetAlpha(kFadedAlpha);
  SetSpriteActive(true);
}

void QmPlacementObject::SetFlatMode() {
  CurrentObjectViewMode = ViewModeType::FLAT;
  ObjectManager* registry = ObjectManager::instance();
  if (registry && registry->attachObject() == this) {
    SetSpriteActive(true);
    SetAlpha(1.0f);
  } else if (ObjectKind == eQmFieldObjectKind::Carpet) {
    SetAlpha(kFadedAlpha);
  } else {
    SetAlpha(1.0f);  // keeps its picture: it has no footprint to stand in for it
  }
}
