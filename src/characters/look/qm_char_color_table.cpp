/*
 * Keeps presets and custom colours twice: as the lists that templates fill, and as maps by colour
 * kind or custom index for lookup. ListToDic builds the maps from the lists, on waking or when
 * their sizes are found to differ, and DicToList writes them back when isDirty is set. Layer
 * colours are then either scaled from the nearest preset or copied from a numbered custom colour.
 */
#include "characters/look/qm_char_color_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

#define QM_LAYER_KIND_MEMBERS(X) X(Base, 0) X(Layer1) X(Layer2) X(Layer3) X(Layer4) X(Layer5) X(Max)
namespace QmSpine {
RT_ENUM_NAMES(Attachment::eLayerKind, QM_LAYER_KIND_MEMBERS)
}  // namespace QmSpine
#define QM_APPLY_KIND_MEMBERS(X) X(Default, 0) X(Custom, 1)
RT_ENUM_NAMES(QmCharColorApply::eApplyKind, QM_APPLY_KIND_MEMBERS)

RT_ROOT_RECORD(QmCharColor, RT_FIELD(colorName), RT_FIELD(layerColors))
RT_ROOT_RECORD(QmCharColorSet, RT_FIELD(ColorKind), RT_FIELD(CalculateLayerKind), RT_FIELD(ColorList))
RT_ROOT_RECORD(QmCustomColor, RT_FIELD(kind), RT_FIELD(layerColors))
RT_ROOT_RECORD(QmCustomIndexColor, RT_FIELD(EditorIndex), RT_FIELD(CustomIndex), RT_FIELD(ColorName), RT_FIELD(ColorList))
RT_ROOT_RECORD(QmCharColorTable, RT_FIELD(ColorSetList), RT_FIELD(CustomIndexColorList))
RT_COMPONENT(QmCharColorTable)

QmCustomIndexColor::QmCustomIndexColor() : KeyIndex(LastKeyIndex++) {}

QmCustomColor* QmCustomIndexColor::GetCustomColor(QmColorKind kind) {
  for (auto& c : ColorList)
    if (c.kind == kind) return &c;
  return nullptr;
}

bool QmCustomIndexColor::MakeCustomColor(QmColorKind kind) {
  // A kind added here starts without layer colours, so GetCustomLayerColors succeeds for it yet
  // changes nothing in the result.
  if (GetCustomColor(kind)) return false;
  ColorList.push_back({kind, {}});
  return true;
}

void QmCharColorTable::ListToDic() {
  ColorSetDic.clear();
  for (const auto& set : ColorSetList) ColorSetDic.emplace(set.ColorKind, set);  // the first of a kind wins
  CustomIndexColorDic.clear();
  // Here the last entry of an index wins, unlike the sets above, because insert_or_assign
  // overwrites.
  for (const auto& custom : CustomIndexColorList) CustomIndexColorDic.insert_or_assign(custom.CustomIndex, custom);
}

bool QmCharColorTable::DicToList() {
  // Without isDirty the lists stay as they are. A rewrite sorts them by key and leaves one entry
  // for each, so duplicates from the template disappear.
  if (!isDirty) return false;
  ColorSetList.clear();
  for (const auto& [kind, set] : ColorSetDic) ColorSetList.push_back(set);
  CustomIndexColorList.clear();
  for (const auto& [index, custom] : CustomIndexColorDic) CustomIndexColorList.push_back(custom);
  // The map already walks the custom colours by index.
  isSortCustomIndex = false;
  isDirty = false;
  return true;
}

void QmCharColorTable::KeepCurrent() {
  if (ColorSetList.size() != ColorSetDic.size()) ListToDic();
}

// The pointer leads into the map, so it ends with the next ListToDic, which clears the map.
QmCharColorSet* QmCharColorTable::GetColorSet(QmColorKind colorKind, bool bMake) {
  KeepCurrent();
  auto it = ColorSetDic.find(colorKind);
  if (it != ColorSetDic.end()) return &it->second;
  if (!bMake) return nullptr;
  QmCharColorSet set;
  set.ColorKind = colorKind;
  isDirty = true;
  return &ColorSetDic.emplace(colorKind, std::move(set)).first->second;
}

// Searches the list instead of the map; the pointer is good only until ColorSetList grows or is
// rewritten.
QmCharColorSet* QmCharColorTable::FindColorSetAtList(QmColorKind colorKind) {
  for (auto& set : ColorSetList)
    if (set.ColorKind == colorKind) return &set;
  return nullptr;
}

QmCustomIndexColor* QmCharColorTable::GetCustomIndexColor(int customIndex) {
  auto it = CustomIndexColorDic.find(customIndex);
  return it == CustomIndexColorDic.end() ? nullptr : &it->second;
}

bool QmCharColorTable::MakeCustomIndexColor(int customIndex) {
  if (CustomIndexColorDic.count(customIndex)) return false;
  QmCustomIndexColor custom;
  custom.CustomIndex = customIndex;
  custom.EditorIndex = customIndex;
  // The loop includes Max, so GetCustomColor finds an entry for that kind too.
  for (int k = 0; k <= static_cast<int>(QmColorKind::Max); ++k)
    custom.ColorList.push_back({static_cast<QmColorKind>(k), std::vector<rt::Color>(6, rt::Color(0, 0, 0, 0))});
  CustomIndexColorDic.emplace(customIndex, std::move(custom));
  isDirty = true;
  return true;
}

bool QmCharColorTable::GetCompareColor(QmColorKind colorKind, int colorIndex, rt::Color& compareColor) {
  const QmCharColorSet* set = GetColorSet(colorKind, false);
  if (!set || colorIndex < 0 || colorIndex >= static_cast<int>(set->ColorList.size())) return false;
  // The preset is represented by its reference layer, the same one GetCalculateLayerColors
  // measures against, so a colour taken from here is at distance 0 from its preset.
  compareColor = set->ColorList[static_cast<size_t>(colorIndex)].LayerColor(static_cast<size_t>(set->CalculateLayerKind));
  return true;
}

void QmCharColorTable::GetCalculateLayerColors(QmColorKind colorKind, const rt::Color& pick,
                                               std::vector<rt::Color>& result) {
  if (result.size() != 6) return;
  const QmCharColorSet* set = GetColorSet(colorKind, false);
  if (!set) return;
  const size_t ref = static_cast<size_t>(set->CalculateLayerKind);
  const QmCharColor* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& preset : set->ColorList) {
    const rt::Color c = preset.LayerColor(ref);
    const float dr = c.r - pick.r, dg = c.g - pick.g, db = c.b - pick.b;
    // Alpha does not count towards the distance, although it is scaled below. The strict
    // comparison keeps the first of equally near presets.
    const float distance = std::sqrt(dr * dr + dg * dg + db * db);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &preset;
    }
  }
  if (!best) return;
  const rt::Color r = best->LayerColor(ref);
  // A reference channel of 0 gives ratio 0 instead of a division by zero, which makes that channel
  // 0 in all six layers.
  auto ratio = [](float picked, float reference) { return reference > 0 ? picked / reference : 0.0f; };
  const float kr = ratio(pick.r, r.r), kg = ratio(pick.g, r.g), kb = ratio(pick.b, r.b), ka = ratio(pick.a, r.a);
  // With reference (0.5, 0.5, 0.5, 1) and pick (0.25, 0.5, 0.75, 1) the ratios are 0.5, 1, 1.5 and
  // 1. A layer of (0.8, 0.4, 0.8, 1) becomes (0.4, 0.4, 1, 1), its blue clamped down from 1.2.
  for (size_t i = 0; i < 6; ++i) {
    const rt::Color layer = best->LayerColor(i);
    result[i] = rt::Color(std::clamp(kr * layer.r, 0.0f, 1.0f), std::clamp(kg * layer.g, 0.0f, 1.0f),
                          std::clamp(kb * layer.b, 0.0f, 1.0f), std::clamp(ka * layer.a, 0.0f, 1.0f));
  }
}

bool QmCharColorTable::GetCustomLayerColors(QmColorKind colorKind, int customIndex, std::vector<rt::Color>& result) {
  if (result.size() != 6) return false;
  if (CustomIndexColorList.size() != CustomIndexColorDic.size()) ListToDic();
  QmCustomIndexColor* custom = GetCustomIndexColor(customIndex);
  if (!custom) return false;
  QmCustomColor* color = custom->GetCustomColor(colorKind);
  if (!color) return false;
  // Two stored layers overwrite only result[0] and result[1]; the other four keep what the caller
  // passed in.
  for (size_t i = 0; i < result.size() && i < color->layerColors.size(); ++i) result[i] = color->layerColors[i];
  return true;
}
