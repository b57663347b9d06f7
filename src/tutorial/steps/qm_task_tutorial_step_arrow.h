#pragma once
// The pointing steps. The Arrow step puts an arrow on a field tile or placed object, or an
// indicator on a button, a shop, crafting or farming row or an item icon, disables the other
// buttons and arms the input gate with its target; with ShowArrow clear it takes guides away
// again. The Drag step shows the looping drag guide along its points, or stops it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "field/grid/tile_coord.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/engine/math/vector3.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/qm_tutorial_guides.h"
#include "tutorial/steps/qm_tutorial_step_types.h"

namespace rt::ui {
class UIWidget;
}

// A point of a drag script: a tile or a world position.
struct TutorialDragPoint {
  RT_DESCRIBED(TutorialDragPoint);
  float x = 0, y = 0;
};

// The placed object of the item: its first tile; false (and (0, 0)) for item 0 or none placed.
bool QmTutorialFindItemCoord(int32_t itemId, TileCoord& coord);
// The last active button whose object name is one of the names (the second and third only
// when not empty): its widget, on its object or else the first among its children.
rt::ui::UIWidget* QmTutorialFindButton(const std::string& n1, const std::string& n2, const std::string& n3);

class QmTask_TutorialStep_Arrow : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_Arrow);
  static constexpr const char* kTitle = "화살표 표시,해제";
  QmTask_TutorialStep_Arrow() { TutorialType = "QmTask_TutorialStep_Arrow"; }

  bool ShowArrow = true;
  bool RemoveAll = false;
  // TArrowType, TArrowDirection, the tween self-state and eQmIndicatorOption, as their numbers.
  int32_t ArrowType = static_cast<int32_t>(TArrowType::TAP);
  TArrowTargetType ArrowTargetType = TArrowTargetType::FIELD_COORD;
  int32_t Arrowdirection = static_cast<int32_t>(TArrowDirection::LEFT);
  float ArrowAngle = 0;
  int32_t AniState = 3;
  int32_t ArrowOffset_X = 0, ArrowOffset_Y = 0;
  int32_t ArrowTargetTile_X = 0, ArrowTargetTile_Y = 0;
  int32_t ArrowTargetObj = 0;
  std::string ArrowTargetUI;
  int32_t ArrowTargetId = 0;
  std::string ArrowName;
  std::string RemoveTargetName;
  bool ShowFlatTile = false;
  int32_t FlatTileSize_X = 0, FlatTileSize_Y = 0;
  int32_t despawnOption = static_cast<int32_t>(eQmIndicatorOption::IgnorePanelClipping);
  float arrowActiveDelay = 0.5f;
  // The field arrow this step made last.
  rt::Ref<QmTutorialArrowCtrl> ArrowObject;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  const std::string* ArrowKey() const override { return &ArrowName; }
  std::string GuiTitle() const { return kTitle; }

  TIndicatorOption MakeOption() const;
  // A field arrow over the tile (its world point on the field plane).
  QmTutorialArrowCtrl* SpawnArrow(TileCoord coord);
  QmTutorialArrowCtrl* SpawnArrow(rt::Vector3 pos, const std::string& name);
  // Enables the named buttons and disables every other active one that is not on "UI_Common"
  // (recorded for the manager's ResetButtons); the matched widget, the last one winning.
  rt::ui::UIWidget* SetButtonStatus(const std::string& n1, const std::string& n2 = {}, const std::string& n3 = {});

 private:
  void SetUpFieldArrow(QmTutorialArrowCtrl* arrow, TileCoord coord, const TIndicatorOption& option);
  // One pass over the buttons for one showing the item's icon: the target's widget or none.
  rt::ui::UIWidget* SearchIconButton(const std::string& iconId);
  rt::Routine ShowGuide(TIndicatorOption option);
  rt::Routine Clear();
};

class QmTask_TutorialStep_Drag : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_Drag);
  static constexpr const char* kTitle = "드래그 가이드";
  QmTask_TutorialStep_Drag() { TutorialType = "QmTask_TutorialStep_Drag"; }

  bool isStopDrag = false;
  float drag_Duration = 0;
  TDragGuideUIType DragGuideUIType = TDragGuideUIType::WITH_ITEM_SPRITE;
  int32_t drag_TargetItemId = 0;
  std::vector<TDragPostionType> DragTypeList;
  std::vector<TutorialDragPoint> DragGuideTarget;
  std::vector<int32_t> DragGuideTargetItemId;
  std::vector<std::string> TargetUI_Names;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }

  // The guide's points in UI space, one per entry of DragTypeList; a point whose target is
  // missing stands at the origin.
  std::vector<rt::Vector3> BuildPoints() const;
  rt::ui::UIWidget* GetUIItem(const std::string& n1, const std::string& n2 = {}, const std::string& n3 = {}) const;
  rt::ui::UIWidget* GetUISprite(const std::string& n1, const std::string& n2 = {}, const std::string& n3 = {}) const;
};
