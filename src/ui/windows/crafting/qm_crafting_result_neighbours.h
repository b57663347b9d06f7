#pragma once
// What the crafting result window asks of the make window (its count), the timeline writer (its
// crafting card) and the multi-step crafting guide; the client's wiring answers, and without it
// the count is one, no card opens and the guide stays where it is.

#include <cstdint>
#include <vector>

#include "runtime/base/seam.h"

struct ContentInfo;

class IQmCraftingResultNeighbours {
 public:
  virtual ~IQmCraftingResultNeighbours() = default;
  // How many the crafting make window made in its last craft.
  virtual int32_t CraftingMakeCount() = 0;
  // The timeline writer with a crafting game-feed card of the product and its rare extras.
  virtual void WriteCraftFeed(int32_t mainItemId, const std::vector<ContentInfo>& rareContents) = 0;
  // The multi-step crafting guide's next step after a craft.
  virtual void CheckStepAfterCrafting() = 0;
};

class QmNoCraftingResultNeighbours : public IQmCraftingResultNeighbours, public rt::SeamFallback {
 public:
  int32_t CraftingMakeCount() override { return 1; }
  void WriteCraftFeed(int32_t, const std::vector<ContentInfo>&) override {}
  void CheckStepAfterCrafting() override {}
};

rt::Seam<IQmCraftingResultNeighbours>& CraftingResultNeighboursSeam();
