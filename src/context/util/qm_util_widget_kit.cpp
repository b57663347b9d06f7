#include "context/util/qm_util_widget_kit.h"

#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "assets/qm_reset_stage.h"

std::function<rt::ui::UIAtlas*(Quenmar::GameData::Type_AtlasType)> QmUtilWidgetKit::FindAtlas;
std::function<void(rt::GameObject*)> QmUtilWidgetKit::ReAlign;
std::function<void(rt::GameObject*, const Quenmar::GameData::DBC_ColorListData*, bool)>
    QmUtilWidgetKit::SetCustomColorGroups;

void QmUtilWidgetKit::Reset() {
  FindAtlas = nullptr;
  ReAlign = nullptr;
  SetCustomColorGroups = nullptr;
}
RT_GLOBAL_RESET(kQmResetStageContext, "QmUtilWidgetKit::Reset", &QmUtilWidgetKit::Reset)

namespace QmUtil {

namespace {

rt::ui::UIAtlas* AtlasOf(Quenmar::GameData::Type_AtlasType atlasType) {
  return QmUtilWidgetKit::FindAtlas ? QmUtilWidgetKit::FindAtlas(atlasType) : nullptr;
}

bool Holds(rt::ui::UIAtlas* atlas, const std::string& spriteName) {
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
  if (atlas == nullptr) return;
  // The name first: a root atlas hands the sprite the child that holds that name.
  sprite->SetSpriteName(Holds(atlas, spriteName) ? spriteName : kMissingSpriteName);
  sprite->SetAtlas(atlas);
}

}  // namespace QmUtil
