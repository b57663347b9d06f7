/*
 * Finds a QmObjectHandler among a ship object's children and has it show a look with a start
 * animation or despawn it. The handler is not stored but searched again on each ship call, and a
 * ship without one is left alone or answered with false.
 */
#include "characters/handler/qm_ship_characters.h"

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_avatar.h"
#include "context/character/cd_char.h"
#include "runtime/engine/game_object.h"

namespace {

constexpr int32_t kAutoSetting = 3;

QmObjectHandler* ShipHandler(rt::Object* ship) {
  // The ship may come as a component or as the game object itself; a null ship fails both casts
  // and gives no handler.
  auto* component = dynamic_cast<rt::Component*>(ship);
  rt::GameObject* go = component ? component->GetGameObject() : dynamic_cast<rt::GameObject*>(ship);
  return go ? go->GetComponentInChildren<QmObjectHandler>(true) : nullptr;
}

}  // namespace

bool QmShipCharacters::HasShipCharacter(rt::Object* ship) const { return ShipHandler(ship) != nullptr; }

void QmShipCharacters::ShowShipCharacter(rt::Object* ship, std::shared_ptr<CDChar> look, const std::string& animation) {
  QmObjectHandler* handler = ShipHandler(ship);
  if (!handler || !look) return;
  handler->SettingStartAnimInfo(animation, {}, kAutoSetting, false, {});
  handler->InitCustomObject(std::make_shared<QmCharLookOfChar>(std::move(look)));
}

void QmShipCharacters::DespawnShipCharacter(rt::Object* ship) {
  if (QmObjectHandler* handler = ShipHandler(ship)) handler->DespawnObject(false);
}

bool QmShipCharacters::HasAvatar(int32_t presetId) const {
  const CDAvatarPreset* presets = CDAvatarPreset::Get();
  return presets && presets->GetAvatar(presetId) != nullptr;
}
