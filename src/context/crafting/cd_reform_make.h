#pragma once
// The reform screen: the crafting make screen's twin with a flat price, the reform row's
// materials and the deco point gain of the target grade in place of experience.

#include <memory>

#include "context/crafting/cd_crafting_make.h"

class CDReformDetailSlot;

class CDReformMake : public CDCraftingMake {
 public:
  RT_DESCRIBED_VIRTUAL(CDReformMake);
  static CDReformMake* Get();
  std::shared_ptr<CDReformDetailSlot> m_CurrentReformData;

  void SetCraftingMakeWindow(int32_t materialWidgets, int32_t rareWidgets,
                             const std::shared_ptr<CDReformDetailSlot>& slot);
  void UpdateContextData(const std::shared_ptr<CDReformDetailSlot>& slot, int32_t possible, int32_t makeCount);
  void ChangedCurrentSetMakeCount(int32_t n);
};
