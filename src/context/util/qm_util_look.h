#pragma once
// Look helpers of the utility class: dye colours from the colour table, the dye layers of an
// item icon, grade colours, and the template resources of field objects.

#include <memory>
#include <cstdint>
#include <string>

#include "foundation/util/qm_bundle_name_type.h"
#include "runtime/engine/math/color.h"

namespace rt {
class GameObject;
}
namespace rt::ui {
class UISprite;
}
namespace Quenmar::GameData {
class DBC_ColorListData;
class DBC_FarmData;
class DBC_ItemData;
}  // namespace Quenmar::GameData

// How a character colour applies: the row's own colour or one of its custom colours (the
// character colour table of src/characters names the same kinds as QmCharColorApply::eApplyKind).
struct QmCharColorApply {
  enum class eApplyKind : int32_t { Default = 0, Custom = 1 };
};

class CDChar;
struct GameFeed_Avatar;

namespace QmUtil {

using Quenmar::GameData::DBC_ColorListData;
using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::DBC_ItemData;

// White for 0 or a missing row; the row's colour when it has no custom colours; else custom
// colour Idx (white when that entry is missing from a list).
rt::Color GetColorById(int32_t ColorId, int32_t Idx);
bool GetColorListData(int32_t ColorId, rt::Color& compareColor,
                      QmCharColorApply::eApplyKind& applyKind, int32_t& customIndex);
bool IsCustomColorId(int32_t SkinColorId);
// The colour becomes custom colour Idx (lens: lens colour idx); false, colour unchanged, when
// the row has none at that index.
bool SetCustomColorByIdx(const DBC_ColorListData* dbcColorListData, int32_t Idx,
                         rt::Color& ColorValue);
bool SetLensCustomColorByIdx(const DBC_ColorListData* dbcColorListData, int32_t idx,
                             rt::Color& ColorValue);

// What the two dye layers of an item icon show for its final colour ids (0 = none): layer A with
// colour A set, layer B with colour B set or a custom colour A, tinted as GetDyeLayerColors gives.
// Every icon path decides through this, so a list row and the item info agree.
struct IconDyeLayers {
  bool showA = false;
  bool showB = false;
  rt::Color colourA = rt::Color::White();
  rt::Color colourB = rt::Color::White();
};
IconDyeLayers GetIconDyeLayers(const DBC_ItemData& item, int32_t SkinColorAId, int32_t SkinColorBId);

// The dye-layer decision of an item icon without widgets: which layers show, in which colour.
void SetIconSkinColorBGLayer(const DBC_ItemData* dbcItemData, int32_t SkinColorAId,
                             int32_t SkinColorBId, bool& IsShowA, bool& IsShowB,
                             rt::Color& SkinColorA, rt::Color& SkinColorB);

// The two dye colours of an item icon for its final colour ids (a colour potion with a custom
// colour A: custom entries 0 and 1 of A; otherwise each id's own colour).
void GetDyeLayerColors(const DBC_ItemData& item, int32_t SkinColorAId, int32_t SkinColorBId,
                       rt::Color& SkinColorA, rt::Color& SkinColorB);

// The widget form: ids of 0 become the item's own; each layer shows its dye sprite in its colour
// when its id (for B also a custom colour A) and its sprite name are set, else it is hidden.
// Without an item row both layers are hidden.
void SetIconSkinColorBGLayer(const DBC_ItemData* dbcItemData, rt::ui::UISprite* SkinColorBGLayerA,
                             rt::ui::UISprite* SkinColorBGLayerB, int32_t SkinColorIdA,
                             int32_t SkinColorIdB);

// The colour row whose custom colours a colour-groups widget shows: A's when it has custom
// colours, else B's when it has, else none.
const DBC_ColorListData* GetCustomColorRow(int32_t SkinColorA, int32_t SkinColorB);
// Gives that row (or none, which hides the groups) to the colour-groups widget on the object.
void SetCustomColor(rt::GameObject* CustomColorInfo, int32_t SkinColorA, int32_t SkinColorB);

rt::Color GetGradeTextColor(int32_t Grade);

std::string GetFieldObjectPrefabName(const DBC_ItemData* dbcItemData, const DBC_FarmData* dbcFarmData);
eBundleNameType GetFieldObjectPrefabBundleNameType(const DBC_ItemData* dbcItemData);
// "Units/Chair01.bin" gives "Chair01"; ("Chair01", "Furniture") gives "Prefabs/Furniture/Chair01".
std::string GetUnitPrefabName(const std::string& pathPrefab);
std::string GetUnitResourcePath(const std::string& pathPrefab, const std::string& folderName);

}  // namespace QmUtil
