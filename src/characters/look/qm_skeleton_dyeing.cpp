/*
 * Holds the colour choice of 14 dye part kinds in array_, copied from the template list, and has
 * the colour table turn each choice into six layer colours. The setters only record a choice;
 * SettingLayerColor has to follow them, as it recomputes the parts and drops the renderer's cached
 * meshes. Attaching sets a link in both directions between this object and the renderer, and that
 * link is taken down again on destruction.
 */
#include "characters/look/qm_skeleton_dyeing.h"

#include "skeletal/skeleton/skeleton_renderer.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

using Dye = QmSpine::Attachment::eDyeingType;
using Parts = QmSpine::SkeletonRenderer::eParts;

#define QM_DYEING_PART_KIND_MEMBERS(X)                                                                        \
  X(Eye, 0) X(Hair) X(Body) X(CA) X(CB) X(Acc1_Zacca) X(Acc1_Zaccb) X(Acc2_Zacca) X(Acc2_Zaccb) X(Acc3_Zacca) \
  X(Acc3_Zaccb) X(Acc4_Zacca) X(Acc4_Zaccb) X(Hair_Acc) X(Max)
RT_ENUM_NAMES(eDyeingPartKind, QM_DYEING_PART_KIND_MEMBERS)
RT_ROOT_RECORD(QmSkeletonDyeingInfo, RT_FIELD(DyeingPartType), RT_FIELD(CompareColor), RT_FIELD(ColorKind),
               RT_FIELD(SelectColorIndex), RT_FIELD(CalculateLayerColors), RT_FIELD(ApplyKind),
               RT_FIELD(SelectCustomIndex))
RT_ROOT_RECORD(QmSkeletonDyeing, RT_FIELD(ColorTable), RT_FIELD(DyeingInfoList))
RT_COMPONENT(QmSkeletonDyeing)

bool QmSkeletonDyeingInfo::CheckCalculateLayerColors() {
  if (CalculateLayerColors && CalculateLayerColors->size() == 6) return false;
  // Missing colours count as a change too and become six opaque blacks. With two stored, those
  // stay at 0 and 1 while 2 to 5 are filled.
  std::vector<rt::Color> colors(6, rt::Color(0, 0, 0, 1));
  if (CalculateLayerColors)
    for (size_t i = 0; i < CalculateLayerColors->size() && i < 6; ++i) colors[i] = (*CalculateLayerColors)[i];
  CalculateLayerColors = std::move(colors);
  return true;
}

QmSkeletonDyeing::~QmSkeletonDyeing() {
  // The renderer's link must not outlast this object. The comparison leaves the link alone if
  // another dyeing has taken the renderer over in the meantime.
  if (auto* r = renderer_.Get(); r && r->dyeing == this) r->dyeing = nullptr;
}

void QmSkeletonDyeing::Awake() {
  // A look dyed before the skeleton first showed has built the parts already: rebuilding them
  // from the template would lose its colours.
  if (!array_) ListToDic();
  if (auto* r = GetComponent<QmSpine::SkeletonRenderer>()) AttachTo(r);
}

void QmSkeletonDyeing::OnDestroy() {
  if (auto* r = renderer_.Get(); r && r->dyeing == this) r->dyeing = nullptr;
  // With the reference dropped, the destructor finds no renderer and has nothing left to undo.
  renderer_ = nullptr;
}

void QmSkeletonDyeing::AttachTo(QmSpine::SkeletonRenderer* renderer) {
  renderer_ = renderer;
  if (!renderer) return;
  renderer->dyeing = this;
  // This comes after renderer_ is set, so that recolouring also clears the cached meshes of the
  // new renderer.
  SettingLayerColor();
}

void QmSkeletonDyeing::ListToDic() {
  // The array must exist before SettingLayerColor is called below, which would otherwise call
  // ListToDic again without end.
  array_.emplace();
  bool changed = false;
  std::array<bool, 14> filled{};
  for (const QmSkeletonDyeingInfo& info : DyeingInfoList) {
    const int kind = static_cast<int>(info.DyeingPartType);
    // Kinds outside the 14 slots are skipped, which includes entries still at Max. When two
    // entries share a kind, the later one replaces the earlier.
    if (kind < 0 || kind >= 14) continue;
    (*array_)[static_cast<size_t>(kind)] = info;
    filled[static_cast<size_t>(kind)] = true;
    // The check stands to the left of the || so that it runs for each entry; the other way round,
    // the first change would leave the later entries unchecked.
    changed = (*array_)[static_cast<size_t>(kind)].CheckCalculateLayerColors() || changed;
  }
  for (size_t i = 0; i < 14; ++i)
    if (!filled[i]) (*array_)[i] = QmSkeletonDyeingInfo{};
  if (changed) SettingLayerColor();
}

// The pointer leads into array_, not into DyeingInfoList, so edits made through it are lost when
// ListToDic rebuilds the array.
QmSkeletonDyeingInfo* QmSkeletonDyeing::GetDyeingInfo(eDyeingPartKind dyeingPartType) {
  if (!array_) ListToDic();
  const int kind = static_cast<int>(dyeingPartType);
  if (kind < 0 || kind >= 14) return nullptr;
  return &(*array_)[static_cast<size_t>(kind)];
}

QmSkeletonDyeingInfo* QmSkeletonDyeing::GetDyeingInfo(Dye dyeingType, const std::string& itemName) {
  auto accessory = [&](eDyeingPartKind first) -> QmSkeletonDyeingInfo* {
    const QmSpine::SkeletonRenderer* r = renderer_.Get();
    if (!r) return nullptr;
    // Each accessory slot owns two neighbouring kinds, hence the step of 2. An item worn in the
    // third slot (slot 2) with Zacca gives Acc1_Zacca + 4, which is Acc3_Zacca. If two slots wear
    // the same item, the first one answers.
    for (int slot = 0; slot < 4; ++slot)
      if (r->IsPartsSkinName(static_cast<Parts>(static_cast<int>(Parts::accessory1) + slot), itemName))
        return GetDyeingInfo(static_cast<eDyeingPartKind>(static_cast<int>(first) + 2 * slot));
    return nullptr;
  };
  switch (dyeingType) {
    case Dye::Eye: return GetDyeingInfo(eDyeingPartKind::Eye);
    case Dye::Hair: return GetDyeingInfo(eDyeingPartKind::Hair);
    case Dye::Body: return GetDyeingInfo(eDyeingPartKind::Body);
    case Dye::CA: return GetDyeingInfo(eDyeingPartKind::CA);
    case Dye::CB: return GetDyeingInfo(eDyeingPartKind::CB);
    case Dye::Zacca: return accessory(eDyeingPartKind::Acc1_Zacca);
    case Dye::Zaccb: return accessory(eDyeingPartKind::Acc1_Zaccb);
    case Dye::Hacc: return GetDyeingInfo(eDyeingPartKind::Hair_Acc);
    default: return nullptr;
  }
}

// Works on the template list alone: array_ takes up a new entry only when ListToDic runs. Adding
// another entry can move the list and end pointers returned earlier.
QmSkeletonDyeingInfo* QmSkeletonDyeing::MakeDyeingInfo(eDyeingPartKind kind) {
  for (QmSkeletonDyeingInfo& info : DyeingInfoList)
    if (info.DyeingPartType == kind) return &info;
  QmSkeletonDyeingInfo made;
  made.DyeingPartType = kind;
  switch (kind) {
    case eDyeingPartKind::Eye: made.ColorKind = QmColorKind::EYE; break;
    case eDyeingPartKind::Hair: made.ColorKind = QmColorKind::HAIR; break;
    case eDyeingPartKind::Body: made.ColorKind = QmColorKind::BODY; break;
    case eDyeingPartKind::CA:
    case eDyeingPartKind::CB:
    case eDyeingPartKind::Acc1_Zacca:
    case eDyeingPartKind::Acc1_Zaccb:
    case eDyeingPartKind::Acc2_Zacca:
    case eDyeingPartKind::Acc2_Zaccb: made.ColorKind = QmColorKind::CLOTH; break;
    default: break;
  }
  DyeingInfoList.push_back(made);
  return &DyeingInfoList.back();
}

Dye QmSkeletonDyeing::GetDyeingType(eDyeingPartKind kind) {
  switch (kind) {
    case eDyeingPartKind::Eye: return Dye::Eye;
    case eDyeingPartKind::Hair: return Dye::Hair;
    case eDyeingPartKind::Body: return Dye::Body;
    case eDyeingPartKind::CA: return Dye::CA;
    case eDyeingPartKind::CB: return Dye::CB;
    case eDyeingPartKind::Acc1_Zacca:
    case eDyeingPartKind::Acc2_Zacca: return Dye::Zacca;
    case eDyeingPartKind::Acc1_Zaccb:
    case eDyeingPartKind::Acc2_Zaccb: return Dye::Zaccb;
    case eDyeingPartKind::Hair_Acc: return Dye::Hacc;
    default: return Dye::Max;
  }
}

// Like the setters that follow, this changes the stored choice only; the layer colours stay old
// until SettingLayerColor.
void QmSkeletonDyeing::SetColorKind(eDyeingPartKind dyeingType, QmColorKind colorKind) {
  if (QmSkeletonDyeingInfo* info = GetDyeingInfo(dyeingType)) info->ColorKind = colorKind;
}

void QmSkeletonDyeing::SetCompareColor(eDyeingPartKind dyeingType, rt::Color compareColor) {
  if (QmSkeletonDyeingInfo* info = GetDyeingInfo(dyeingType)) info->CompareColor = compareColor;
}

void QmSkeletonDyeing::SetCustomColorIndex(eDyeingPartKind dyeingType, int customIndex) {
  QmSkeletonDyeingInfo* info = GetDyeingInfo(dyeingType);
  if (!info) return;
  // An index of 0 or less returns the part to colours calculated from the presets.
  info->ApplyKind = customIndex > 0 ? QmCharColorTable::eApplyKind::Custom : QmCharColorTable::eApplyKind::Default;
  info->SelectCustomIndex = customIndex;
}

void QmSkeletonDyeing::SettingDyeingPartsInfo(eDyeingPartKind dyeingType, QmColorKind colorKind, rt::Color compareColor,
                                              QmCharColorTable::eApplyKind applyKind, int customIndex) {
  QmSkeletonDyeingInfo* info = GetDyeingInfo(dyeingType);
  if (!info) return;
  info->ColorKind = colorKind;
  info->CompareColor = compareColor;
  info->ApplyKind = applyKind;
  info->SelectCustomIndex = customIndex;
}

void QmSkeletonDyeing::SettingCompareColorByIndex(eDyeingPartKind dyeingType, int index) {
  QmSkeletonDyeingInfo* info = GetDyeingInfo(dyeingType);
  QmCharColorTable* table = ColorTable.Get();
  if (!info || !table) return;
  rt::Color preset;
  // An index out of range, or a kind without a set, keeps the present compare colour.
  if (table->GetCompareColor(info->ColorKind, index, preset)) info->CompareColor = preset;
}

void QmSkeletonDyeing::SettingLayerColor() {
  QmCharColorTable* table = ColorTable.Get();
  if (!table) return;
  if (!array_) ListToDic();
  for (QmSkeletonDyeingInfo& info : *array_) {
    // Needed before either table call: the optional is dereferenced below, and the table ignores a
    // result that is not six long.
    info.CheckCalculateLayerColors();
    // Custom with an index below 1 is calculated like Default. Where the table finds no match, the
    // part keeps its previous layer colours.
    if (info.ApplyKind == QmCharColorTable::eApplyKind::Custom && info.SelectCustomIndex >= 1)
      table->GetCustomLayerColors(info.ColorKind, info.SelectCustomIndex, *info.CalculateLayerColors);
    else
      table->GetCalculateLayerColors(info.ColorKind, info.CompareColor, *info.CalculateLayerColors);
  }
  // Cached meshes carry the old colours.
  if (auto* r = renderer_.Get()) r->ClearMeshCashingInfo();
}

const std::vector<rt::Color>* QmSkeletonDyeing::LayerColors(Dye dye, const std::string& itemName) {
  // Without a colour table nothing is dyed: the parts take the tint.
  if (!ColorTable.Get()) return nullptr;
  QmSkeletonDyeingInfo* info = GetDyeingInfo(dye, itemName);
  // Null also when no accessory slot wears the item. The pointer survives recolouring, which
  // writes in place, but not a rebuild by ListToDic.
  return info && info->CalculateLayerColors ? &*info->CalculateLayerColors : nullptr;
}
