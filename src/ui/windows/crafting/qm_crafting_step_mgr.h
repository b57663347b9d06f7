#pragma once
// The multi-step crafting guide: a chain of recipes from the item a window asked for (step 0)
// down through recipes of missing materials. It tells the make window which counters, previews
// and step buttons to show, moves between the steps, and after each craft walks back over the
// steps that are done, closing the crafting screens once the first one is.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/base/seam.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
class CDCraftingDetailSlot;
class CDFieldObject;

// How many of an item the request board, the zone opening or the quest windows still want; each
// answers 0 until its window answers.
class IQmCraftingStepTargets {
 public:
  virtual ~IQmCraftingStepTargets() = default;
  virtual int32_t RequestRequireCount(int32_t itemId) = 0;
  virtual int32_t ZoneOpenRequireCount(int32_t itemId) = 0;
  virtual int32_t QuestRequireCount(int32_t itemId) = 0;
};

class QmNoCraftingStepTargets : public IQmCraftingStepTargets, public rt::SeamFallback {
 public:
  int32_t RequestRequireCount(int32_t) override { return 0; }
  int32_t ZoneOpenRequireCount(int32_t) override { return 0; }
  int32_t QuestRequireCount(int32_t) override { return 0; }
};

rt::Seam<IQmCraftingStepTargets>& CraftingStepTargetsSeam();

struct QmCraftingStepInfo {
  std::shared_ptr<CDCraftingDetailSlot> CraftingTarget;
  std::shared_ptr<CDFieldObject> CraftingObject;
  bool IsRecipeCrafting = false;
  int32_t StepIdx = 0;
  int32_t ItemId = 0;
  int32_t RequireCount = 0;

  const Quenmar::GameData::DBC_ItemData* ItemData() const;
  std::string ItemName() const;
  // Quest chains count step 0 by the quest step's progress; every other step by what is held.
  int32_t CurrentCount(bool isQuest) const;
  int32_t GetCraftingCountPerUnit(int32_t itemId) const;
};

class QmCraftingStepMgr {
 public:
  static QmCraftingStepMgr* Get();
  static void Reset();

  std::map<int32_t, QmCraftingStepInfo> m_StepDict;
  int32_t m_CurrentStepIdx = 0;
  bool IsSettingTarget = false;
  bool IsRequest = false;
  bool IsZoneOpen = false;
  bool IsQuest = false;
  bool IsUpgrade = false;

  void SettingStep(const std::shared_ptr<CDCraftingDetailSlot>& CraftingTarget,
                   const std::shared_ptr<CDFieldObject>& CraftingObject, bool IsCheckSettingTarget,
                   bool IsRecipeCrafting);
  void SetMainStep(const std::shared_ptr<CDCraftingDetailSlot>& CraftingTarget,
                   const std::shared_ptr<CDFieldObject>& CraftingObject, bool IsCheckSettingTarget,
                   bool IsRecipeCrafting);
  bool IsContainRequireItem(const std::shared_ptr<CDCraftingDetailSlot>& AddCraftingTarget) const;
  void AddStep(const std::shared_ptr<CDCraftingDetailSlot>& CraftingTarget,
               const std::shared_ptr<CDFieldObject>& CraftingObject, bool IsRecipeCrafting);
  void RemoveStep();
  void ClearStep();
  int32_t GetRequireCount(int32_t StepIdx, int32_t ItemId) const;
  void SetContextByCurrentStepIdx();
  void MoveStep(bool IsForward);
  void CheckStepAfterCrafting();

 private:
  const QmCraftingStepInfo* Step(int32_t idx) const;
  void SetMainStepContext(const std::shared_ptr<CDCraftingDetailSlot>& CraftingTarget);
  // The make window and the crafting list set to the current step.
  void ShowCurrentStep();
};
