#pragma once
// Table FishingData: the fishing minigames (loaded only).

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_FishingData(C)  \
  C(INT, MinigameId, _)                \
  C(INT, GameTime, _)                  \
  C(LIST_INT, RegenOrder, _)           \
  C(TEXT, AttachedSkinName, _)

QM_DBC_DECLARE_TABLE(FishingData, INT, QM_DBC_COLUMNS_FishingData, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
