#pragma once
// The result codes of a lost session, below the social routines' send and the local path.

#include "gamedata/tables/ref_cmd_result.h"

// 100, 101 and 103: the session lost its server. The visit, heart, food and plate handlers take
// them silently.
bool IsConnectionLossCode(Quenmar::GameData::Ref_CmdResult code);
