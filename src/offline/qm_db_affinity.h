#pragma once
// The local user's affinity experience with the NPCs.

#include <cstdint>
#include <map>

#include "offline/qm_db_version.h"

struct QmDBGFInfo : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBGFInfo);
  std::map<int32_t, int32_t> GF_Dic;  // npc id -> affinity experience
};
