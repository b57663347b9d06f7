#pragma once
// The step that waits for the player: it names one completion kind, prepares the input locks
// for it, lifts the click mask, polls once per frame until the kind holds, optionally waits for
// the server's answer of a request kind, saves its save point when asked, then puts the click
// mask back and clears what the action hooks recorded.

#include <cstdint>
#include <memory>
#include <string>

#include "field/grid/tile_coord.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/qm_tutorial_manager.h"
#include "tutorial/steps/qm_tutorial_step_types.h"

namespace rt {
class TypeInfo;
}

class QmTask_TutorialStep_CompleteCheck : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_CompleteCheck);
  static constexpr const char* kTitle = "스텝 완료 조건 확인";
  QmTask_TutorialStep_CompleteCheck() { TutorialType = "QmTask_TutorialStep_CompleteCheck"; }

  TCompleteType completeType = TCompleteType::TOUCH_OBJECT;
  int32_t Target_ObjectId = 0;
  int32_t Target_TileCoord_X = 0, Target_TileCoord_Y = 0;
  int32_t Target_TileCoordEnd_X = 0, Target_TileCoordEnd_Y = 0;
  int32_t Target_Amount = 0;
  TUIType Target_UI_Type = TUIType::None;
  std::string Target_UI_Mode_Str;
  std::string Target_UI_Window_Str;
  std::string TargetButtonName;
  int32_t Target_ClothId_Male = 0, Target_ClothId_Female = 0;
  bool NeedCheck_Network_Sucess = false;
  TChechResType CheckResType = TChechResType::None;
  float HideClickMask_Delay = 0.3f;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }

  // Both corners of the target area belong to it.
  bool CheckTileCoord(TileCoord coord) const;
  // Enables every active button.
  void SetButtonsEnable();
  bool IsNeedSave() const { return NeedSave; }
  // The completion of the kind, read once (what the hooks and the world show now).
  bool IsComplete(QmTutorialManager& m) const;
  // The response class a CheckResType stands for; none for None.
  static const rt::TypeInfo* ExpectedResponse(TChechResType type);

 private:
  void Prepare(QmTutorialManager& m);
  // The action record back to nothing awaited.
  static void ResetRecord(QmTutorialManager& m);
  rt::Routine CheckComplete(rt::Ref<QmTutorialManager> m);
  rt::Routine CheckNetworkSucess(rt::Ref<QmTutorialManager> m);
};
