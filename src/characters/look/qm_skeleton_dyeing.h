#pragma once
// The dye parts of one skeleton renderer: per part kind the colour chosen for it and the six
// layer colours the colour table makes of it, looked up by each attachment's dye type
// (accessory attachments by the accessory slot wearing their item). A component beside the
// renderer (its colour table and dye parts are template data); when it wakes it becomes the
// renderer's ISkeletonDyeing, so the mesh build asks it and every skin reset recolours.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "characters/look/qm_char_color_table.h"
#include "skeletal/skeleton/skeleton_mesh_build.h"
#include "context/character/cd_char.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

namespace QmSpine {
class SkeletonRenderer;
}

// Templates name dye parts by member name.
const rt::EnumInfo& RtEnumInfo(eDyeingPartKind);

struct QmSkeletonDyeingInfo {
  RT_DESCRIBED(QmSkeletonDyeingInfo);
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

class QmSkeletonDyeing final : public rt::Component, public QmSpine::ISkeletonDyeing {
 public:
  RT_DESCRIBED(QmSkeletonDyeing);
  ~QmSkeletonDyeing() override;

  rt::Ref<QmCharColorTable> ColorTable;  // none: nothing is dyed
  std::vector<QmSkeletonDyeingInfo> DyeingInfoList;

  // The renderer whose parts skins tell which accessory slot wears an item (none answers none).
  QmSpine::SkeletonRenderer* Renderer() const { return renderer_.Get(); }
  void AttachTo(QmSpine::SkeletonRenderer* renderer);

  void ListToDic();
  void DicToList() {}
  QmSkeletonDyeingInfo* GetDyeingInfo(eDyeingPartKind dyeingPartType);
  QmSkeletonDyeingInfo* GetDyeingInfo(QmSpine::Attachment::eDyeingType dyeingType, const std::string& itemName);
  QmSkeletonDyeingInfo* MakeDyeingInfo(eDyeingPartKind dyeingPartType);
  static QmSpine::Attachment::eDyeingType GetDyeingType(eDyeingPartKind dyeingPartType);
  void SetColorKind(eDyeingPartKind dyeingType, QmColorKind colorKind);
  void SetCompareColor(eDyeingPartKind dyeingType, rt::Color compareColor);
  void SetCustomColorIndex(eDyeingPartKind dyeingType, int customIndex);
  void SettingDyeingPartsInfo(eDyeingPartKind dyeingType, QmColorKind colorKind, rt::Color compareColor,
                              QmCharColorTable::eApplyKind applyKind, int customIndex);
  void SettingCompareColorByIndex(eDyeingPartKind dyeingType, int index);
  void SettingLayerColor() override;

  const std::vector<rt::Color>* LayerColors(QmSpine::Attachment::eDyeingType dye, const std::string& itemName) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  rt::Ref<QmSpine::SkeletonRenderer> renderer_;
  std::optional<std::array<QmSkeletonDyeingInfo, 14>> array_;
};
