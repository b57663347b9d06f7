#pragma once
// The steps that move the tutorial's progress: an item count that decides whether the next
// steps are skipped, farm plots bought onto given tiles, growing farms finished at once, the
// prologue's release, a tutorial reward, and the save point itself (which may finish the base
// and jump on). The save point kind is declared with the step base.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "field/grid/tile_coord.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/steps/qm_tutorial_step_types.h"

class QmTask_TutorialStep_CheckCondition : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_CheckCondition);
  static constexpr const char* kTitle = "아이템 보유 상태 확인";
  QmTask_TutorialStep_CheckCondition() { TutorialType = "QmTask_TutorialStep_CheckCondition"; }

  TCheckConditionType CheckType = TCheckConditionType::None;
  int32_t CheckTargetItemId = 0;
  int32_t TargetCount = 0;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
  // The count the check compares: placed objects of the item, or inventory items.
  int32_t Count() const;
};

class QmTask_TutorialStep_Farm : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_Farm);
  static constexpr const char* kTitle = "밭 구입 및 배치";
  QmTask_TutorialStep_Farm() { TutorialType = "QmTask_TutorialStep_Farm"; }

  std::vector<TileCoord> FarmPositions;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
};

class QmTask_TutorialStep_HarvestComplete : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_HarvestComplete);
  static constexpr const char* kTitle = "파밍 즉시 완료";
  QmTask_TutorialStep_HarvestComplete() { TutorialType = "QmTask_TutorialStep_HarvestComplete"; }

  int32_t TargetFarmItemID = 0;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
};

class QmTask_TutorialStep_Ready : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_Ready);
  static constexpr const char* kTitle = "Ready To Start";
  QmTask_TutorialStep_Ready() { TutorialType = "QmTask_TutorialStep_Ready"; }

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
};

class QmTask_TutorialStep_RewardItem : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_RewardItem);
  static constexpr const char* kTitle = "보상 아이템 지급";
  QmTask_TutorialStep_RewardItem() { TutorialType = "QmTask_TutorialStep_RewardItem"; }

  int32_t Reward_Id = 0;
  bool ShowResultPopup = true;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
};
