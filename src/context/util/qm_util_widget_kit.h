#pragma once
// What the widget setters of the utility class ask of the UI layers above the contexts: the
// atlas of each atlas kind (the atlas manager's), the re-layout of a child aligner and the
// colour-groups widget. The widget kit answers (the client's wiring installs it); until then no
// atlas is found and nothing is re-laid out or coloured.

#include <functional>
#include <string>

#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/seam.h"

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

class IQmUtilWidgetKit {
 public:
  virtual ~IQmUtilWidgetKit() = default;
  virtual rt::ui::UIAtlas* FindAtlas(Quenmar::GameData::Type_AtlasType atlasType) const = 0;
  // Lays out again the children of the aligner on that object.
  virtual void ReAlign(rt::GameObject* align) = 0;
  // Gives a colour row with custom colours (or none: hide) to the colour-groups widget on that
  // object, its own colours or its lens colours.
  virtual void SetCustomColorGroups(rt::GameObject* info, const Quenmar::GameData::DBC_ColorListData* row,
                                    bool isUseLensColor) = 0;
};

class QmNoUtilWidgetKit : public IQmUtilWidgetKit, public rt::SeamFallback {
 public:
  rt::ui::UIAtlas* FindAtlas(Quenmar::GameData::Type_AtlasType) const override { return nullptr; }
  void ReAlign(rt::GameObject*) override {}
  void SetCustomColorGroups(rt::GameObject*, const Quenmar::GameData::DBC_ColorListData*, bool) override {}
};

rt::Seam<IQmUtilWidgetKit>& UtilWidgetKitSeam();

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
