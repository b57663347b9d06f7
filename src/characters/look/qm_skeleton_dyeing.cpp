#include "characters/look/qm_skeleton_dyeing.h"

using Dye = QmSpine::Attachment::eDyeingType;

bool QmSkeletonDyeingInfo::CheckCalculateLayerColors() {
  if (CalculateLayerColors && CalculateLayerColors->size() == 6) return false;
  std::vector<rt::Color> colors(6, rt::Color(0, 0, 0, 1));
  if (CalculateLayerColors)
    for (size_t i = 0; i < CalculateLayerColors->size() && i < 6; ++i) colors[i] = (*CalculateLayerColors)[i];
  CalculateLayerColors = std::move(colors);
  return true;
}

void QmSkeletonDyeing::ListToDic() {
  array_.emplace();
  bool changed = false;
  std::array<bool, 14> filled{};
  for (const QmSkeletonDyeingInfo& info : DyeingInfoList) {
    const int kind = static_cast<int>(info.DyeingPartType);
    if (kind < 0 || kind >= 14) continue;
    (*array_)[static_cast<size_t>(kind)] = info;
    filled[static_cast<size_t>(kind)] = true;
    changed = (*array_)[static_cast<size_t>(kind)].CheckCalculateLayerColors() || changed;
  }
  for (size_t i = 0; i < 14; ++i)
    if (!filled[i]) (*array_)[i] = QmSkeletonDyeingInfo{};
  if (changed) SettingLayerColor();
}

QmSkeletonDyeingInfo* QmSkeletonDyeing::GetDyeingInfo(eDyeingPartKind dyeingPartType) {
  if (!array_) ListToDic();
  const int kind = static_cast<int>(dyeingPartType);
  if (kind < 0 || kind >= 14) return nullptr;
  return &(*array_)[static_cast<size_t>(kind)];
}

QmSkeletonDyeingInfo* QmSkeletonDyeing::GetDyeingInfo(Dye dyeingType, const std::string& itemName) {
  auto accessory = [&](eDyeingPartKind first) -> QmSkeletonDyeingInfo* {
    for (int slot = 1; slot <= 4; ++slot)
      if (AccessorySkinName && AccessorySkinName(slot) == itemName)
        return GetDyeingInfo(static_cast<eDyeingPartKind>(static_cast<int>(first) + 2 * (slot - 1)));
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

void QmSkeletonDyeing::SettingDyeingPartsInfo(eDyeingPartKind dyeingType, QmColorKind colorKind, rt::Color compareColor,
                                              QmCharColorTable::eApplyKind applyKind, int customIndex) {
  QmSkeletonDyeingInfo* info = GetDyeingInfo(dyeingType);
  if (!info) return;
  info->ColorKind = colorKind;
  info->CompareColor = compareColor;
  info->ApplyKind = applyKind;
  info->SelectCustomIndex = customIndex;
}

void QmSkeletonDyeing::SettingLayerColor() {
  if (!ColorTable) return;
  if (!array_) ListToDic();
  for (QmSkeletonDyeingInfo& info : *array_) {
    info.CheckCalculateLayerColors();
    if (info.ApplyKind == QmCharColorTable::eApplyKind::Custom && info.SelectCustomIndex >= 1)
      ColorTable->GetCustomLayerColors(info.ColorKind, info.SelectCustomIndex, *info.CalculateLayerColors);
    else
      ColorTable->GetCalculateLayerColors(info.ColorKind, info.CompareColor, *info.CalculateLayerColors);
  }
}

const std::vector<rt::Color>* QmSkeletonDyeing::LayerColors(Dye dye, const std::string& itemName) {
  QmSkeletonDyeingInfo* info = GetDyeingInfo(dye, itemName);
  return info && info->CalculateLayerColors ? &*info->CalculateLayerColors : nullptr;
}
