#pragma once
// The dye parts of one renderer: per part kind the colour chosen for it and the six layer
// colours the colour table makes of it, looked up by each attachment's dye type (accessory
// attachments by the accessory slot wearing their item). The mesh build asks it as its
// ISkeletonDyeing.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "characters/look/qm_char_color_table.h"
#include "characters/skeleton/skeleton_mesh_build.h"

enum class eDyeingPartKind : int {
  Eye = 0, Hair = 1, Body = 2, CA = 3, CB = 4, Acc1_Zacca = 5, Acc1_Zaccb = 6, Acc2_Zacca = 7, Acc2_Zaccb = 8,
  Acc3_Zacca = 9, Acc3_Zaccb = 10, Acc4_Zacca = 11, Acc4_Zaccb = 12, Hair_Acc = 13, Max = 14
};

struct QmSkeletonDyeingInfo {
  eDyeingPartKind DyeingPartType = eDyeingPartKind::Max;
  rt::Color CompareColor{1, 1, 1, 1};
  QmColorKind ColorKind = QmColorKind::Max;
  int SelectColorIndex = 0;
  std::optional<std::vector<rt::Color>> CalculateLayerColors;
  QmCharColorTable::eApplyKind ApplyKind = QmCharColorTable::eApplyKind::Default;
  int SelectCustomIndex = 0;

  // Makes the layer colours six (opaque black added, extra dropped); true when it changed them.
  bool CheckCalculateLayerColors();
};

class QmSkeletonDyeing final : public QmSpine::ISkeletonDyeing {
 public:
  QmCharColorTable* ColorTable = nullptr;
  std::vector<QmSkeletonDyeingInfo> DyeingInfoList;
  // The current skin of accessory slot 1..4 (for accessory attachments); none answers empty.
  std::function<std::string(int accessory)> AccessorySkinName;

  void ListToDic();
  QmSkeletonDyeingInfo* GetDyeingInfo(eDyeingPartKind dyeingPartType);
  QmSkeletonDyeingInfo* GetDyeingInfo(QmSpine::Attachment::eDyeingType dyeingType, const std::string& itemName);
  void SettingDyeingPartsInfo(eDyeingPartKind dyeingType, QmColorKind colorKind, rt::Color compareColor,
                              QmCharColorTable::eApplyKind applyKind, int customIndex);
  void SettingLayerColor();

  const std::vector<rt::Color>* LayerColors(QmSpine::Attachment::eDyeingType dye, const std::string& itemName) override;

 private:
  std::optional<std::array<QmSkeletonDyeingInfo, 14>> array_;
};
