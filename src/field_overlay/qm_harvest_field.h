#pragma once
// The field's side of a harvested plot: the room character's harvest action and the plot's own
// state, the temporary copy that keeps showing the harvested crop while the real record takes
// its next look, the fly-outs from the plot's grid centre, and the undo of a batch the server
// refused.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "field/grid/tile_coord.h"
#include "requests/qm_request_harvest.h"
#include "runtime/engine/math/vector3.h"

class CDFieldObject;

class QmHarvestField final : public IQmHarvestField {
 public:
  float PlayHarvest(rt::Object* placed, bool removeAfter) override;
  bool UsesOtherTemplate(rt::Object* placed) const override;
  void PrepareAfterStatus(rt::Object* placed, eHarvestAfterStatus status) override;
  void FinishAfterStatus(rt::Object* placed, eHarvestAfterStatus status) override;
  void FlyItem(rt::Object* placed, int32_t itemId, int32_t count, int32_t index, int32_t inventoryTotal) override;
  void FlyExp(rt::Object* placed, int32_t reward, int64_t total, int32_t index) override;
  void RareEffect(rt::Object* placed) override;
  void RestoreRipe(rt::Object* placed) override;

  // Harvests remembered for an undo after their show ended (the oldest go first).
  static constexpr size_t kRememberedHarvests = 64;

 private:
  // One plot from its harvest action to its undo or until it is forgotten.
  struct Plot {
    const rt::Object* placed = nullptr;
    std::shared_ptr<CDFieldObject> record;  // the real record
    int64_t recordKey = 0;                  // its client key
    int64_t copyKey = 0;                    // the temporary copy's client key (0: none made)
    TileCoord tile;                         // the record's tile and client status before the harvest
    int32_t clientStatus = 0;
    rt::Vector3 gridCentre, balloonAt;
    std::string sortingLayer;
    int32_t startOrder = 0;
    bool avatarRetiles = false;
    bool showEnded = false;
  };
  Plot* Find(const rt::Object* placed);
  // The temporary copy goes on the shown object, which keeps the harvested look.
  void MakeCopy(Plot& plot);
  void Forget(const rt::Object* placed);

  std::deque<Plot> plots_;
};
