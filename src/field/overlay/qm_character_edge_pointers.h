#pragma once
// The characters' edge pointers: a copy of "Indicator_Chr_OuterPos" under the field balloon
// panel per character that draws one, showing the player's or the visited friend's main
// picture, an NPC's icon, or the picture a visitor or a plaza member came with.

#include <memory>
#include <string>

#include "characters/titles/qm_character_titles.h"

class QmCharacterEdgePointers final : public IQmCharacterEdgePointers {
 public:
  static constexpr const char* kTemplate = "Indicator_Chr_OuterPos";
  std::shared_ptr<IQmCharacterEdgePointer> Spawn(QmObjectHandler& handler, const std::string& profileUrl,
                                                 int32_t otherUserType) override;
};
