#pragma once
// The voyage ship's character: the character handler among the ship object's children shows
// the leader's look with its start animation, or nothing; the leader comes from the presets.

#include "context/expedition/cd_expedition.h"

class QmShipCharacters final : public IQmShipCharacters {
 public:
  bool HasShipCharacter(rt::Object* ship) const override;
  void ShowShipCharacter(rt::Object* ship, std::shared_ptr<CDChar> look, const std::string& animation) override;
  void DespawnShipCharacter(rt::Object* ship) override;
  bool HasAvatar(int32_t presetId) const override;
};
