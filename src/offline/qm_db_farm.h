#pragma once
// The offline mode's farm records: a run growing on a placed object, and a collect spot the
// field spawns, with the fields the farm context reads.

#include <cstdint>
#include <map>

#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

struct QmDBFarm : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBFarm);
  int32_t Farm_ID = 0;
  rt::DateTime StartTime;
  rt::DateTime CompleteTime;
  int32_t FarmState = 0;  // eQmFarmState: None 0, Producing 1, Complete 2
  int32_t RewardUserExp = 0;
  int32_t AmpouleItem_ID = 0;
  std::map<int32_t, int32_t> RareItemDic;  // item id -> count
  // Seconds from the game clock's now to CompleteTime, at least 0.
  float RemainSeconds() const;
};

struct QmDBCollectFarm : QmDBFarm {
  RT_DESCRIBED_VIRTUAL(QmDBCollectFarm);
  int64_t CollectFarm_UniqueKey = 0;
  int32_t Item_ID = 0;
};
