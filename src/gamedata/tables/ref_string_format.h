/*
 * Declares the tag ids from one member list, which the source file uses again to define them.
 */
#pragma once
// Format tags of table texts.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The ids run from 1000 to 1009 without a gap; the empty line after Max ends the macro and has to
// stay.
#define QM_ENUM_Ref_StringFormat(X) \
  X(_UR, 1000) \
  X(_EG, 1001) \
  X(_PM, 1002) \
  X(_PMP, 1003) \
  X(_ICDC, 1004) \
  X(_ICDCP, 1005) \
  X(_NICK, 1006) \
  X(_UN, 1007) \
  X(_URR, 1008) \
  X(_EAYO, 1009) \
  X(Max, 1010) \

QM_DECLARE_ENUM(Ref_StringFormat, QM_ENUM_Ref_StringFormat)

}  // namespace Quenmar::GameData
