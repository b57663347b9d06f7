#pragma once
// Turns one picked colour of a dye part into the six layer colours of its attachments: per
// colour kind a set of presets with hand-made layer colours; the preset nearest to the pick is
// scaled by the ratio between the pick and the preset. Numbered custom colours give their six
// stored colours instead.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skeletal/skeleton/attachments.h"
#include "context/util/qm_util_look.h"
#include "gamedata/items/item_enums.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"

using QmColorKind = Quenmar::GameData::Type_ColorKindType;

// Templates name the reference layer and the apply kind by member name.
namespace QmSpine {
const rt::EnumInfo& RtEnumInfo(Attachment::eLayerKind);
}
const rt::EnumInfo& RtEnumInfo(QmCharColorApply::eApplyKind);

struct QmCharColor {
  RT_DESCRIBED(QmCharColor);
  std::string colorName;
  // Base, Layer1 .. Layer5; a template may give fewer (the missing ones read as clear black).
  std::vector<rt::Color> layerColors = std::vector<rt::Color>(6);
  rt::Color LayerColor(size_t layer) const { return layer < layerColors.size() ? layerColors[layer] : rt::Color(0, 0, 0, 0); }
};

struct QmCharColorSet {
  RT_DESCRIBED(QmCharColorSet);
  QmColorKind ColorKind = QmColorKind::Max;
  QmSpine::Attachment::eLayerKind CalculateLayerKind = QmSpine::Attachment::eLayerKind::Base;
  std::vector<QmCharColor> ColorList;
};

struct QmCustomColor {
  RT_DESCRIBED(QmCustomColor);
  QmColorKind kind = QmColorKind::Max;
  std::vector<rt::Color> layerColors;
};

class QmCustomIndexColor {
 public:
  RT_DESCRIBED(QmCustomIndexColor);
  QmCustomIndexColor();
  static inline int LastKeyIndex = 0;
  int KeyIndex = 0;
  int EditorIndex = 0;
  int CustomIndex = 0;
  std::string ColorName;
  std::vector<QmCustomColor> ColorList;

  QmCustomColor* GetCustomColor(QmColorKind kind);
  bool MakeCustomColor(QmColorKind kind);
};

// A component of the character templates: its sets and custom colours are template data.
class QmCharColorTable : public rt::Component {
 public:
  RT_DESCRIBED(QmCharColorTable);
  using eApplyKind = QmCharColorApply::eApplyKind;
  static constexpr rt::Color DefaultInvisibleColor{0, 0, 0, 0};

  std::vector<QmCharColorSet> ColorSetList;
  std::vector<QmCustomIndexColor> CustomIndexColorList;
  bool isDirty = false;
  bool isSortCustomIndex = false;

  void Awake() override { ListToDic(); }
  void ListToDic();
  bool DicToList();
  QmCharColorSet* GetColorSet(QmColorKind colorKind, bool bMake);
  QmCharColorSet* FindColorSetAtList(QmColorKind colorKind);
  QmCustomIndexColor* GetCustomIndexColor(int customIndex);
  bool MakeCustomIndexColor(int customIndex);
  bool GetCompareColor(QmColorKind colorKind, int colorIndex, rt::Color& compareColor);
  // Leaves the result alone unless it holds exactly six colours and the kind has presets.
  void GetCalculateLayerColors(QmColorKind colorKind, const rt::Color& selectColor, std::vector<rt::Color>& resultLayerColors);
  bool GetCustomLayerColors(QmColorKind colorKind, int customIndex, std::vector<rt::Color>& resultLayerColors);

 private:
  void KeepCurrent();
  std::map<QmColorKind, QmCharColorSet> ColorSetDic;
  std::map<int, QmCustomIndexColor> CustomIndexColorDic;
};
