#pragma once
// What the widget setters of the utility class ask of the UI layers above the contexts: the
// atlas of each atlas kind (the atlas manager's), the re-layout of a child aligner and the
// colour-groups widget. Hooks the window framework sets; unset, no atlas is found and nothing
// is re-laid out or coloured.

#include <functional>
#include <string>

#include "gamedata/world/world_neighbour_enums.h"

namespace rt {
class GameObject;
}
namespace Quenmar::GameData {
class DBC_ColorListData;
}
namespace rt::ui {
class UIAtlas;
class UISprite;
}  // namespace rt::ui

struct QmUtilWidgetKit {
  static std::function<rt::ui::UIAtlas*(Quenmar::GameData::Type_AtlasType)> FindAtlas;
  // Lays out again the children of the aligner on that object.
  static std::function<void(rt::GameObject* align)> ReAlign;
  // Gives a colour row with custom colours (or none: hide) to the colour-groups widget on that
  // object, its own colours or its lens colours.
  static std::function<void(rt::GameObject* info, const Quenmar::GameData::DBC_ColorListData* row,
                            bool isUseLensColor)>
      SetCustomColorGroups;

  static void Reset();
};

namespace QmUtil {

// The sprite the atlas manager shows for a name its atlas lacks.
inline constexpr const char* kMissingSpriteName = "dummy_item_icon";

// Whether the atlas of that kind (or, for a root atlas, one of its children) holds the sprite.
bool HasAtlasSprite(Quenmar::GameData::Type_AtlasType atlasType, const std::string& spriteName);
// Puts the named sprite of the atlas of that kind on the sprite (the placeholder for a name
// the atlas lacks); nothing without a sprite or without an atlas of that kind.
void SetSpriteInfo(rt::ui::UISprite* sprite, Quenmar::GameData::Type_AtlasType atlasType,
                   const std::string& spriteName);

}  // namespace QmUtil
