/*
 * Resolves an atlas kind to an atlas through the widget kit seam and puts named sprites on
 * widgets. The check and the setter share one lookup rule, so HasAtlasSprite tells beforehand
 * whether SetSpriteInfo will use the name or the placeholder.
 */
#include "context/util/qm_util_widget_kit.h"

#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"

rt::Seam<IQmUtilWidgetKit>& UtilWidgetKitSeam() {
  static rt::Seam<IQmUtilWidgetKit> seam("UtilWidgetKitSeam", "",
                                         [] { return std::shared_ptr<IQmUtilWidgetKit>(std::make_shared<QmNoUtilWidgetKit>()); });
  return seam;
}
RT_SEAM_AT_START(UtilWidgetKitSeam);

namespace QmUtil {

namespace {

rt::ui::UIAtlas* AtlasOf(Quenmar::GameData::Type_AtlasType atlasType) {
  return UtilWidgetKitSeam().Get().FindAtlas(atlasType);
}

bool Holds(rt::ui::UIAtlas* atlas, const std::string& spriteName) {
  // A missing atlas and an empty name both count as not held, so an empty name ends up as the
  // placeholder.
  if (atlas == nullptr || spriteName.empty()) return false;
  if (atlas->atlasType() == rt::ui::UIAtlas::AtlasType::RootAtlas)
    return atlas->FindChildAtlasBySpriteName(spriteName) != nullptr;
  return atlas->GetSprite(spriteName) != nullptr;
}

}  // namespace

bool HasAtlasSprite(Quenmar::GameData::Type_AtlasType atlasType, const std::string& spriteName) {
  return Holds(AtlasOf(atlasType), spriteName);
}

void SetSpriteInfo(rt::ui::UISprite* sprite, Quenmar::GameData::Type_AtlasType atlasType,
                   const std::string& spriteName) {
  if (sprite == nullptr) return;
  rt::ui::UIAtlas* atlas = AtlasOf(atlasType);
  // Returning before either setter leaves the sprite with its previous name and atlas.
  if (atlas == nullptr) return;
  // The name first: a root atlas hands the sprite the child that holds that name.
  sprite->SetSpriteName(Holds(atlas, spriteName) ? spriteName : kMissingSpriteName);
  sprite->SetAtlas(atlas);
}

}  // namespace QmUtil
