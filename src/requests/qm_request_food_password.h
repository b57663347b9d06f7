#pragma once
// The owner's food passwords: storing one on foods of the home and removing it. Each reply
// refills the changed foods from the server's records and redraws their lock; a refused request
// leaves every food and the item info as they were. The code itself is player data kept by the
// server and never written to the log. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "context/home/qm_home_neighbours.h"
#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

class CDFieldObject;
struct ReleaseFoodPasswordRes;
struct SetFoodPasswordRes;
struct SetPasswordFoodObject;

// The shown field's side of a lock change. The fallback redraws nothing.
class IQmFoodLockField {
 public:
  virtual ~IQmFoodLockField() = default;
  // The placed object of that key is redrawn from its context (shows or hides its lock).
  virtual void ApplyContextData(int64_t fieldObjectUniqueKey, const std::shared_ptr<CDFieldObject>& object) = 0;
};
rt::Seam<IQmFoodLockField>& FoodLockFieldSeam();

// Whether the item info window is shown. Without the windows it never is.
using QmItemInfoShown = std::function<bool()>;
rt::Seam<QmItemInfoShown>& ItemInfoShownSeam();

class QmRequestFoodPassword {
 public:
  static rt::Routine SetFoodPassword(std::vector<std::shared_ptr<SetPasswordFoodObject>> foodObjects);
  static rt::Routine ReleaseFoodPassword(std::vector<int64_t> fieldObjectIds);
  // Queued under the routine's own name; false when one of that name is queued or running.
  static bool QueueSetFoodPassword(std::vector<std::shared_ptr<SetPasswordFoodObject>> foodObjects);
  static bool QueueReleaseFoodPassword(std::vector<int64_t> fieldObjectIds);

  static eCommonResponse OnResSetFoodPassword_Orvik(Ref_CmdResult cmdResult, SetFoodPasswordRes& res);
  static eCommonResponse OnResReleaseFoodPassword_Orvik(Ref_CmdResult cmdResult, ReleaseFoodPasswordRes& res);
};

// The home contexts' requests: a room left for the home (the misplaced object then picked up)
// and swapped, food passwords set and released, and a friend's locked food eaten with the typed
// symbols.
class QmHomeLifeRequests final : public IQmHomeRequests {
 public:
  void RequestRoomLeave(int64_t clientKey) override;
  void RequestRoomSwap(std::shared_ptr<CDRoomInfo> room) override;
  void SetFoodPassword(std::vector<std::shared_ptr<SetPasswordFoodObject>> foods) override;
  void ReleaseFoodPassword(std::vector<int64_t> uniqueKeys) override;
  void EatFriendFood(rt::Ref<rt::Object> placed, int32_t balloonIconType, std::vector<int32_t> symbols) override;
};
