#pragma once
// The local user's character record; its equipment slots are the ones the dress room and the
// look helpers name.

#include <cstdint>

#include "offline/qm_db_version.h"

struct QmDBChar : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBChar);
  enum class eEquip : int32_t {
    Hair = 0, Eye = 1, Clothes = 2, Accessory1 = 3, Accessory2 = 4, Accessory3 = 5,
    Accessory4 = 6, Max = 7,
  };
};
