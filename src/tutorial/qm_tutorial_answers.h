#pragma once
// The tutorial manager's answers to the seams the lower folders ask it through (the widget kit
// and framework, the list rows, the player model, the requests, the characters and the flow).
// Parts that belong to windows or step kinds not in the client yet keep their fallbacks.

#include <cstdint>
#include <string>

#include "characters/control/qm_skel_anim_control.h"
#include "context/qm_context_tutorial.h"
#include "requests/qm_tutorial_farming.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui/slots/common/qm_slot_tutorial.h"

class QmTutorialUIAnswers : public QmUINoTutorial {
 public:
  bool IsStartTutorial() override;
  bool HasManager() override;
  bool CanHaveManager() override;
  bool OnCameraMoving() override;
  bool IsStopClick() override;
  int64_t TargetItemId() override;
  std::string TargetButtonName() override;
  std::string ClickTargetButtonName() override;
  void ClearTargetNames() override;
  void CheckTutorial_ButtonClick(const std::string& objectName) override;
  // Nothing awaited, or a slider check: the target names stay after a click.
  bool KeepsTargetNames() override;
  bool IsDropClothStep() override;
  void CheckTutorialFarmBuy(int32_t itemId, int32_t count, int32_t tileX, int32_t tileY) override;
  // While the cut scene shows, its next buttons stay clickable during a tutorial.
  bool IsCutSceneShown() override;
};

class QmTutorialSlotAnswers : public IQmSlotTutorial {
 public:
  bool Lock_UI_Open() override;
  void SetDrop_TargetId(int32_t itemId) override;
};

class QmTutorialContextAnswers : public IQmContextTutorial {
 public:
  bool IsTutorialRunning() const override;
  void CheckTutorialItemSell(int32_t itemId) override;
  void TutorialRewardItem(const SaveTutorialRes& res) override;
  // A tap counts while a tap or long-touch check waits and the camera is not moving for it.
  void RecordObjectTouch(int32_t itemId, bool longTouch) override;
};

class QmTutorialCharSeatAnswers : public IQmCharSeatTutorial {
 public:
  bool CharSeatComplete() override;
  void SetCharSeatComplete() override;
};
