#pragma once
// The local user's level and experience, and the last minigame started.

#include <cstdint>

#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

struct QmDBLevelInfo : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBLevelInfo);
  int32_t UserLevel = 0;
  int64_t UserExp = 0;
};

struct QmDBLastGame : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBLastGame);
  int32_t World_ID = 0;
  int64_t MinigameStartUniqueKey = 0;
  int32_t Minigame_ID = 0;
  rt::DateTime MinigameStartTime;
};
