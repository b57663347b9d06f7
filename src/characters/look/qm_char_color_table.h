#pragma once
// Turns one picked colour of a dye part into the six layer colours of its attachments: per
// colour kind a set of presets with hand-made layer colours; the preset nearest to the pick is
// scaled by the ratio between the pick and the preset. Numbered custom colours give their six
// stored colours instead.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/skeleton/attachments.h"
#include "context/util/qm_util_look.h"
#include "gamedata/items/item_enums.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"

using QmColorKind = Quenmar::GameData::Type_ColorKindType;

struct QmCharColor {
  std::string colorName;
  std::array<rt::Color, 6> layerColors{};
};

struct QmCharColorSet {
  QmColorKind ColorKind = QmColorKind::Max;
  QmSpine::Attachment::eLayerKind CalculateLayerKind = QmSpine::Attachment::eLayerKind::Base;
  std::vector<QmCharColor> ColorList;
};

struct QmCustomColor {
  QmColorKind kind = QmColorKind::Max;
  std::vector<rt::Color> layerColors;
};

class QmCustomIndexColor {
 public:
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

class QmCharColorTable : public rt::Component {
 public:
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
