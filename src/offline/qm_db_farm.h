#pragma once
// The offline mode's farm records: a run growing on a placed object, and a collect spot the
// field spawns, with the fields the farm context reads.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

namespace Quenmar::GameData {
class DBC_FarmData;
struct ResLevelUpInfo;
struct QmFarmProduct;
enum class Ref_PriceType : int32_t;
}  // namespace Quenmar::GameData
struct QmDBUser;
struct QmDBProfile;

struct QmDBFarm : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBFarm);
  // FarmState's values (the farm context names the same values eQmFarmState).
  enum class eState : int32_t { None = 0, Producing = 1, Complete = 2 };
  enum class eFarmResult : int32_t {
    Success = 0, NotFarmingObject = 1, NotFarmingComplete = 2, AlreadyComplete = 3, MissmathPassPrice = 4,
    NotEnoughPassPrice = 5,
  };
  // Codes of the ampoule reply.
  enum eAmpouleResult : int32_t {
    AmpouleSuccess = 0, AmpouleNotFarmingObject = 3, NotFarmingAmpoule = 4, NotAmpouleItem = 5,
    NotEnoughItemCount = 6,
  };

  int32_t Farm_ID = 0;
  rt::DateTime StartTime;
  rt::DateTime CompleteTime;
  int32_t FarmState = 0;  // eState
  int32_t RewardUserExp = 0;
  int32_t AmpouleItem_ID = 0;
  std::map<int32_t, int32_t> RareItemDic;  // item id -> count
  // Seconds from the game clock's now to CompleteTime, at least 0.
  float RemainSeconds() const;
  double GrowthSeconds() const;
  const Quenmar::GameData::DBC_FarmData* FarmData() const;
  bool IsState(eState state) const { return FarmState == static_cast<int32_t>(state); }
  void SetState(eState state) { FarmState = static_cast<int32_t>(state); }

  // Starts growing elapsedSeconds ago with the row's growth time less the farm-time buffs, and
  // decides the extra products. False (nothing changed) without a row.
  bool InitFarming(const Quenmar::GameData::DBC_FarmData* row, double elapsedSeconds, QmDBUser& dbUser);
  // The rare draws, output bonus, quest items and experience of this run.
  void CalculateProduceItem(const Quenmar::GameData::DBC_FarmData& row, QmDBUser& dbUser);
  // Credits a complete farm's products, extra products and experience; what was credited is
  // appended to granted when given (the quest and achievement checks count it).
  eFarmResult DoHarvestReward(const std::string& userId, QmDBUser& dbUser,
                              Quenmar::GameData::ResLevelUpInfo* levelUpInfo,
                              std::vector<Quenmar::GameData::QmFarmProduct>* granted = nullptr);
  // Finishes a growing farm at once for the table's pass price (charged as the table prices it;
  // an offer below it is refused). A farm already complete is not finished again.
  eFarmResult DoFarmingComplete(Quenmar::GameData::Ref_PriceType passPriceType, int32_t passPriceValue,
                                QmDBProfile& profile);
  // Applies an ampoule the farm accepts to a growing farm and takes one from the inventory.
  int32_t DoUseAmpoule(int32_t ampouleItemId, QmDBUser& dbUser);
  // The pass price the table asks now.
  int32_t NeededPassPrice() const;
};

struct QmDBCollectFarm : QmDBFarm {
  RT_DESCRIBED_VIRTUAL(QmDBCollectFarm);
  int64_t CollectFarm_UniqueKey = 0;
  int32_t Item_ID = 0;
};
