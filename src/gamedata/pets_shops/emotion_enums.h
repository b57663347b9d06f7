#pragma once
// Enumerations of the emotion and plaza icon tables.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The tappable plaza objects whose icon the focus menu shows.
#define QM_ENUM_Ref_SquareObjectIcon(X) \
  X(RovinShop, 0) \
  X(RovinCrafting, 1) \
  X(ExchangeShop, 2) \
  X(SquareLuckyBox, 3) \
  X(Market, 4) \
  X(Request, 5) \
  X(Bench, 6) \
  X(Stump, 7) \
  X(ToHome, 8) \
  X(PetBush, 9) \
  X(Max, 10) \

QM_DECLARE_ENUM(Ref_SquareObjectIcon, QM_ENUM_Ref_SquareObjectIcon)

}  // namespace Quenmar::GameData
