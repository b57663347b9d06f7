#pragma once
// Feeding pets: a pet's default care action, one food for one pet and one food for several.
// Fed pets are refilled from the server's records; a level-up shows on the follower pet and a
// pet capped at its top level before its last evolution is told so. A refusal changes no pet,
// no item and no window. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

class CDPet;
struct DoDefaultActionRes;
struct GiveFoodRes;
struct GiveFoodsRes;

// The player's follower pet on the field. The fallback has none.
class IQmPetFollower {
 public:
  virtual ~IQmPetFollower() = default;
  virtual bool Exists() const = 0;
  // A named animation of the animation table, not forced over one playing.
  virtual void PlayAnimation(int32_t animation) = 0;
  virtual void LevelUpAnimation() = 0;
};
rt::Seam<IQmPetFollower>& PetFollowerSeam();

class QmRequestPetFeeding {
 public:
  static constexpr float kSendDelaySeconds = 0.5f;
  static constexpr int32_t kPet_Levelup_Max = 7327;
  static constexpr int32_t kPet_Multi_Levelup_Max = 7439;
  static constexpr int32_t kPet_Multi_Feeding_Success = 7440;
  static constexpr int32_t kPet_happy01 = 114;
  static constexpr int32_t kPet_love01 = 120;

  // The multi-pet feeding the care window asks for after its confirm box: refused with a notice
  // when fewer items are held than there are pets, else queued (true; the window then closes
  // its care view).
  static bool Do_GiveFoods(std::vector<std::shared_ptr<CDPet>> cdPetList, int32_t foodItemId, int32_t itemCount);
  static rt::Routine _DoDefaultAction(int64_t petUid, int32_t foodPresetId);
  static rt::Routine _GiveFood(int64_t petUid, int32_t foodItemId, int32_t itemCount);
  static rt::Routine _GiveFoods(std::vector<std::shared_ptr<CDPet>> cdPetList, int32_t foodItemId, int32_t itemCount);

  static eCommonResponse OnResDoDefaultAction_Orvik(Ref_CmdResult cmdResult, DoDefaultActionRes& res);
  static eCommonResponse OnResGiveFood_Orvik(Ref_CmdResult cmdResult, GiveFoodRes& res);
  static eCommonResponse OnResGiveFoods_Orvik(Ref_CmdResult cmdResult, GiveFoodsRes& res);
};
