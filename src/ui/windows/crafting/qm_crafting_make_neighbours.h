#pragma once
// What the crafting make window asks of the crafting list window and of the multi-step crafting
// guide, neither built yet. Until they land the list knows no crafting object item, keeps no
// selection or focus, never reopens, and the guide has no steps.

#include <cstdint>
#include <memory>

#include "runtime/base/seam.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
class CDCraftingDetailSlot;
class CDReformDetailSlot;
class CDFieldObject;

class IQmCraftingMakeNeighbours {
 public:
  virtual ~IQmCraftingMakeNeighbours() = default;
  // ---- The crafting list (mode Craft_Select)
  // The item row of the list's current crafting object; none without one.
  virtual const Quenmar::GameData::DBC_ItemData* ItemDataByCraftingObjectItemId() = 0;
  virtual void OffCurrentSlot() = 0;
  virtual void SetCraftingDetail(int32_t craftType, int32_t itemId, const std::shared_ptr<CDFieldObject>& object,
                                 bool onlyUpdate, bool onlyFocus) = 0;
  virtual void SetFocusCraftId(int32_t craftId) = 0;
  virtual void UpdateCraftingDetailList() = 0;
  virtual void UpdateByCrafting(const CDCraftingDetailSlot& recipe) = 0;
  virtual void UpdateByReform(const CDReformDetailSlot& reform) = 0;
  // The list reopens after the make window ends (it hides the field characters again).
  virtual bool IsMoveAterEnd() = 0;
  virtual void SetMoveAterEnd(bool on) = 0;
  // The camera's crafting zoom is rolled back when it is on.
  virtual void RollBackCraftingCamera() = 0;
  // ---- The multi-step crafting guide
  virtual void SettingStep(const std::shared_ptr<CDCraftingDetailSlot>& recipe,
                           const std::shared_ptr<CDFieldObject>& object, bool setFirstTarget,
                           bool isRecipeCrafting) = 0;
  virtual void MoveStep(int32_t step) = 0;
  virtual void ClearStep() = 0;
};

class QmNoCraftingMakeNeighbours : public IQmCraftingMakeNeighbours {
 public:
  const Quenmar::GameData::DBC_ItemData* ItemDataByCraftingObjectItemId() override { return nullptr; }
  void OffCurrentSlot() override {}
  void SetCraftingDetail(int32_t, int32_t, const std::shared_ptr<CDFieldObject>&, bool, bool) override {}
  void SetFocusCraftId(int32_t) override {}
  void UpdateCraftingDetailList() override {}
  void UpdateByCrafting(const CDCraftingDetailSlot&) override {}
  void UpdateByReform(const CDReformDetailSlot&) override {}
  bool IsMoveAterEnd() override { return false; }
  void SetMoveAterEnd(bool) override {}
  void RollBackCraftingCamera() override {}
  void SettingStep(const std::shared_ptr<CDCraftingDetailSlot>&, const std::shared_ptr<CDFieldObject>&, bool,
                   bool) override {}
  void MoveStep(int32_t) override {}
  void ClearStep() override {}
};

rt::Seam<IQmCraftingMakeNeighbours>& CraftingMakeNeighboursSeam();
