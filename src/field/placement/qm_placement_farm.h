#pragma once
// QmPlacementFarm: a placed object's farm as its record holds it. The farm's queries (its id,
// the ampoules a growing farm takes, also through its reserved farms), the wandering of growing
// produce, which stands still while the field holds any wandering lock, and the harvest balloon
// the object keeps over a ripe farm.

#include <cstdint>
#include <memory>
#include <utility>

class CDFarm;
class CDFieldObject;
class IQmPlacedBalloon;

class QmPlacementFarm {
 public:
  // `record` is the owner's bound record, read as it stands at each call.
  explicit QmPlacementFarm(const std::shared_ptr<CDFieldObject>& record) : record_(record) {}

  bool GetFarmId(int32_t& farmId) const;
  bool IsEqualFarm(int32_t farmId) const;
  bool IsPossibleUseAmpoule(int32_t ampouleItemId) const;
  bool IsPossibleUseAmpouleByCDFarm(int32_t ampouleItemId, const CDFarm* farm) const;
  bool IsPossibleUseAmpouleWithReservedFarm(int32_t ampouleItemId) const;
  bool IsFarmingActionRowStand() const;

  // ---- Wandering: only base-farming produce that moves (`dynamicProduce`), while it grows
  void StartWandering(bool dynamicProduce, bool locked);
  void StopWandering(bool dynamicProduce, bool locked);
  void UpdateWandering(bool locked) { wandering_ = IsWanderingMode && !locked; }
  bool IsWandering() const { return wandering_; }

  bool IsWanderingMode = false;

  // ---- The harvest balloon: none when it has none
  const std::shared_ptr<IQmPlacedBalloon>& FarmingBalloon() const { return farmingBalloon_; }
  void SetFarmingBalloon(std::shared_ptr<IQmPlacedBalloon> balloon) { farmingBalloon_ = std::move(balloon); }

 private:
  const std::shared_ptr<CDFieldObject>& record_;
  bool wandering_ = false;
  std::shared_ptr<IQmPlacedBalloon> farmingBalloon_;
};
