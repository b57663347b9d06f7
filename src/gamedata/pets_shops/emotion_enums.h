#pragma once
// Enumerations of the emotion and plaza icon tables.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The emotions that code names; the emoji buttons carry them.
#define QM_ENUM_Ref_UserEmotion(X) \
  X(HAPPY, 1) \
  X(ANGRY, 2) \
  X(SAD, 3) \
  X(SHY, 4) \
  X(SHOCK, 5) \
  X(THINK, 6) \
  X(HI, 7) \
  X(EXCITING, 8) \
  X(NOTHING, 100) \
  X(Max, 101) \

QM_DECLARE_ENUM(Ref_UserEmotion, QM_ENUM_Ref_UserEmotion)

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
