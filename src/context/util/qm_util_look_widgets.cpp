// The widget forms of the look helpers: dye layers of an item icon and the custom colour groups.

#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "runtime/ui/sprites/ui_sprite.h"

using namespace Quenmar::GameData;

namespace QmUtil {

namespace {

// A wanted layer whose sprite name is empty is hidden as well. The active state is set before the
// early return, so a reused icon cell drops its old layer; a hidden layer keeps its previous
// sprite and tint, which are replaced when it is next shown.
void ShowLayer(rt::ui::UISprite* layer, bool show, Type_AtlasType atlas, const std::string& name,
               const rt::Color& colour) {
  show = show && !name.empty();
  SetActive(layer, show);
  if (!show) return;
  SetSpriteInfo(layer, atlas, name);
  SetWidgetColor(layer, colour);
}

}  // namespace

void SetIconSkinColorBGLayer(const DBC_ItemData* item, rt::ui::UISprite* SkinColorBGLayerA,
                             rt::ui::UISprite* SkinColorBGLayerB, int32_t SkinColorIdA,
                             int32_t SkinColorIdB) {
  if (item == nullptr) {
    // Nothing to dye: no layer keeps another item's colours.
    SetActive(SkinColorBGLayerA, false);
    SetActive(SkinColorBGLayerB, false);
    return;
  }
  // Each side falls back on its own: with ids (0, 7) and an item whose own ids are 3 and 9, the
  // layers are decided for (3, 7). A result of 0 on a side means the item has no colour there
  // either.
  const int32_t a = SkinColorIdA != 0 ? SkinColorIdA : item->SkinColorAId();
  const int32_t b = SkinColorIdB != 0 ? SkinColorIdB : item->SkinColorBId();
  const IconDyeLayers layers = GetIconDyeLayers(*item, a, b);
  ShowLayer(SkinColorBGLayerA, layers.showA, item->AtlasType, item->IconId_ColorA(), layers.colourA);
  ShowLayer(SkinColorBGLayerB, layers.showB, item->AtlasType, item->IconId_ColorB(), layers.colourB);
}

// A goes first, so when both ids are custom B's colours are not offered; a plain A with a custom B
// gives B's row.
const DBC_ColorListData* GetCustomColorRow(int32_t SkinColorA, int32_t SkinColorB) {
  if (IsCustomColorId(SkinColorA)) return DBC_ColorListData::GetData(SkinColorA, false);
  if (IsCustomColorId(SkinColorB)) return DBC_ColorListData::GetData(SkinColorB, false);
  return nullptr;
}

void SetCustomColor(rt::GameObject* CustomColorInfo, int32_t SkinColorA, int32_t SkinColorB) {
  if (CustomColorInfo == nullptr) return;
  UtilWidgetKitSeam().Get().SetCustomColorGroups(CustomColorInfo, GetCustomColorRow(SkinColorA, SkinColorB),
                                        false);
}

}  // namespace QmUtil
