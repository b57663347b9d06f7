#pragma once
// The tag of an offered thing.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The tag shown on an offered thing; NONE is none.
#define QM_ENUM_Ref_IconTagType(X) \
  X(NONE, 0) \
  X(NEW, 1) \
  X(SALE, 2) \
  X(HOT, 3) \
  X(EVENT, 4) \
  X(PREMIUM, 5) \
  X(Max, 6) \

QM_DECLARE_ENUM(Ref_IconTagType, QM_ENUM_Ref_IconTagType)

}  // namespace Quenmar::GameData
