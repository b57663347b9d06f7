/*
 * Turns game-data rows into what is drawn: colours for dyes and grades, and prefab names and paths
 * for placed objects. For an icon, SetIconSkinColorBGLayer settles the two colour ids,
 * GetIconDyeLayers decides which layers show, and GetDyeLayerColors looks up their colours. Custom
 * colours lie in parallel R, G, B and A lists that are read at one index. Several functions answer
 * through reference parameters and can leave them untouched, so callers should set them
 * beforehand.
 */
#include "context/util/qm_util_look.h"


#include "gamedata/items/avatar_rules.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"

using namespace Quenmar::GameData;

namespace QmUtil {

namespace {

rt::Color ToColor(const QmColor& c) { return {c.r, c.g, c.b, c.a}; }

rt::Color Components(int32_t r, int32_t g, int32_t b, int32_t a) {
  return ToColor(QmColor::FromComponents(r, g, b, a));
}

}  // namespace

rt::Color GetColorById(int32_t ColorId, int32_t Idx) {
  return ToColor(QmColorRules::ColorById(ColorId, Idx));
}

bool GetColorListData(int32_t ColorId, rt::Color& compareColor,
                      QmCharColorApply::eApplyKind& applyKind, int32_t& customIndex) {
  const DBC_ColorListData* row = ColorId > 0 ? DBC_ColorListData::GetData(ColorId) : nullptr;
  // Unlike the setters below, a failed lookup still writes every output: white, Default and index
  // 0.
  if (row == nullptr) {
    applyKind = QmCharColorApply::eApplyKind::Default;
    customIndex = 0;
    compareColor = rt::Color::White();
    return false;
  }
  // CustomColorId is both switch and index: 3 gives Custom with index 3, 0 gives Default with
  // index 0. The compare colour comes from the row's own components in either case.
  applyKind = row->CustomColorId() > 0 ? QmCharColorApply::eApplyKind::Custom
                                       : QmCharColorApply::eApplyKind::Default;
  customIndex = row->CustomColorId();
  compareColor = Components(row->ColorR(), row->ColorG(), row->ColorB(), row->ColorA());
  return true;
}

bool IsCustomColorId(int32_t SkinColorId) {
  return QmColorRules::IsCustomColor(DBC_ColorListData::GetData(SkinColorId, false));
}

bool SetCustomColorByIdx(const DBC_ColorListData* row, int32_t Idx, rt::Color& ColorValue) {
  // HasDisplayColor has to accept the index first, because the list accesses below are unchecked.
  // On false ColorValue keeps what the caller put there.
  if (row == nullptr || !QmColorRules::HasDisplayColor(*row, Idx)) return false;
  const size_t i = static_cast<size_t>(Idx);
  ColorValue = Components(row->CustomColorsRListArray[i], row->CustomColorsGListArray[i],
                          row->CustomColorsBListArray[i], row->CustomColorsAListArray[i]);
  return true;
}

bool SetLensCustomColorByIdx(const DBC_ColorListData* row, int32_t idx, rt::Color& ColorValue) {
  // Same contract as SetCustomColorByIdx, but for the lens lists, hence the extra argument to the
  // check.
  if (row == nullptr || !QmColorRules::HasDisplayColor(*row, idx, true)) return false;
  const size_t i = static_cast<size_t>(idx);
  ColorValue = Components(row->LensCustomColorsRListArray[i], row->LensCustomColorsGListArray[i],
                          row->LensCustomColorsBListArray[i], row->LensCustomColorsAListArray[i]);
  return true;
}

void SetIconSkinColorBGLayer(const DBC_ItemData* item, int32_t SkinColorAId, int32_t SkinColorBId,
                             bool& IsShowA, bool& IsShowB, rt::Color& SkinColorA,
                             rt::Color& SkinColorB) {
  // Without an item none of the four outputs is written.
  if (item == nullptr) return;
  int32_t a = SkinColorAId;
  int32_t b = SkinColorBId;
  // Only clothing takes the caller's dye ids, and a 0 there means the item's own colour: ids 0 and
  // 12 give the item's A and the caller's 12. Other items ignore the passed ids.
  if (item->ItemType != Ref_ItemType::CLOTHITEM) {
    a = item->SkinColorAId();
    b = item->SkinColorBId();
  } else {
    if (a == 0) a = item->SkinColorAId();
    if (b == 0) b = item->SkinColorBId();
  }
  const IconDyeLayers layers = GetIconDyeLayers(*item, a, b);
  IsShowA = layers.showA;
  IsShowB = layers.showB;
  SkinColorA = layers.colourA;
  SkinColorB = layers.colourB;
}

IconDyeLayers GetIconDyeLayers(const DBC_ItemData& item, int32_t SkinColorAId, int32_t SkinColorBId) {
  IconDyeLayers layers;
  GetDyeLayerColors(item, SkinColorAId, SkinColorBId, layers.colourA, layers.colourB);
  layers.showA = SkinColorAId != 0;
  // A custom A colour can supply the second layer too, so B shows even when its own id is 0.
  layers.showB = SkinColorBId != 0 || IsCustomColorId(SkinColorAId);
  return layers;
}

void GetDyeLayerColors(const DBC_ItemData& item, int32_t SkinColorAId, int32_t SkinColorBId,
                       rt::Color& SkinColorA, rt::Color& SkinColorB) {
  // Both conditions are needed: a custom colour on anything but a colour potion takes the ordinary
  // path, with one colour from each id.
  if (IsCustomColorId(SkinColorAId) && item.UseAloneType == Type_ItemUseAloneType::COLORPOTION) {
    // A colour potion shows the first two custom colours of its colour.
    const DBC_ColorListData* row = DBC_ColorListData::GetData(SkinColorAId, false);
    // The results are ignored on purpose of the contract above: an index without a display colour
    // leaves that output at the caller's value.
    SetCustomColorByIdx(row, 0, SkinColorA);
    SetCustomColorByIdx(row, 1, SkinColorB);
  } else {
    SkinColorA = GetColorById(SkinColorAId, 0);
    SkinColorB = GetColorById(SkinColorBId, 0);
  }
}

rt::Color GetGradeTextColor(int32_t Grade) {
  auto rgb = [](int r, int g, int b) { return Components(r, g, b, 255); };
  // Grades 6 and 7 share a colour; grade 1 and any number outside 2 to 7 fall to black.
  switch (Grade) {
    case 2:
      return rgb(176, 255, 176);
    case 3:
      return rgb(197, 153, 134);
    case 4:
      return rgb(86, 195, 153);
    case 5:
      return rgb(243, 113, 88);
    case 6:
    case 7:
      return rgb(116, 173, 237);
    default:
      return rt::Color::Black();
  }
}

std::string GetFieldObjectPrefabName(const DBC_ItemData* item, const DBC_FarmData* farm) {
  if (item == nullptr) return {};
  if (item->PlaceType == Type_ItemPlaceType::PRODUCETYPE) {
    // Only these two farm types take the prefab from the farm row. Without a farm row they fall
    // back to the item's own ResId, as the other types do.
    const bool byFarm = item->FarmType == Type_FarmType::ONETOMULTITYPE ||
                        item->FarmType == Type_FarmType::USEITEMTYPE;
    return byFarm && farm != nullptr ? farm->ResId() : item->ResId();
  }
  if (item->PlaceType == Type_ItemPlaceType::FUNITURETYPE) return item->ResId();
  return {};
}

eBundleNameType GetFieldObjectPrefabBundleNameType(const DBC_ItemData* item) {
  if (item == nullptr) return eBundleNameType::None;
  if (item->PlaceType == Type_ItemPlaceType::FUNITURETYPE) return eBundleNameType::furnitures;
  if (item->PlaceType == Type_ItemPlaceType::PRODUCETYPE) return eBundleNameType::FarmingObjs;
  return eBundleNameType::None;
}

std::string GetUnitPrefabName(const std::string& pathPrefab) {
  // Both slash styles are accepted and only the last dot is cut: "Trees/oak.v2.prefab" becomes
  // "oak.v2". A name whose only dot comes first, such as ".oak", stays whole, since cutting it
  // would leave nothing.
  const size_t slash = pathPrefab.find_last_of("/\\");
  std::string name = slash == std::string::npos ? pathPrefab : pathPrefab.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

// Joins the parts as they are: "oak" in folder "Farm" gives "Prefabs/Farm/oak". A path or
// extension inside pathPrefab is kept; GetUnitPrefabName is what strips those.
std::string GetUnitResourcePath(const std::string& pathPrefab, const std::string& folderName) {
  return "Prefabs/" + folderName + "/" + pathPrefab;
}

}  // namespace QmUtil
