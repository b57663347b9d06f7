#pragma once
// The characters' edge pointers: a copy of "Indicator_Chr_OuterPos" under the field balloon
// panel per character that draws one, showing the player's or the visited friend's main
// picture, an NPC's icon, or the picture a visitor or a plaza member came with.

#include <functional>
#include <memory>
#include <string>

#include "characters/titles/qm_character_titles.h"

namespace rt {
class GameObject;
}

class QmCharacterEdgePointers final : public IQmCharacterEdgePointers {
 public:
  static constexpr const char* kTemplate = "Indicator_Chr_OuterPos";
  // Copies of the pointer template; none: the template from the UI bundle kind.
  using TemplateCopy = std::function<rt::GameObject*()>;
  explicit QmCharacterEdgePointers(TemplateCopy copy = nullptr);
  std::shared_ptr<IQmCharacterEdgePointer> Spawn(QmObjectHandler& handler, const std::string& profileUrl,
                                                 int32_t otherUserType) override;

 private:
  TemplateCopy copy_;
};
