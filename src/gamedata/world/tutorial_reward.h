/*
 * Describes a reward as fixed amounts plus items; TutorialSavePoint rows carry a TutorialRewardId
 * of their own.
 */
#pragma once
// Table TutorialReward: the rewards of the tutorial save points.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

// Item ids and amounts are two separate INT lists, not one list of pairs.
#define QM_DBC_COLUMNS_TutorialReward(C)  \
  C(INT, TutorialRewardId, _)             \
  C(INT, Reward_Cash, _)                  \
  C(INT, Reward_Exp, _)                   \
  C(INT, Reward_Gold, _)                  \
  C(INT, Reward_Heart, _)                 \
  C(LIST_INT, Reward_Items, _)            \
  C(LIST_INT, Reward_Item_Amount, _)      \
  C(BOOL, IsPopup, _)                     \
  C(BOOL, IsTestData, _)

QM_DBC_DECLARE_TABLE(TutorialReward, INT, QM_DBC_COLUMNS_TutorialReward, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
