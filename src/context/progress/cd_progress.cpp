/*
 * Gathers the singleton resets of the separate context groups into one function and registers it
 * for the global reset, so that one reset reaches them all.
 */
#include "context/progress/cd_progress.h"

#include "context/achievement/cd_achievement.h"
#include "context/affinity/cd_gf_info.h"
#include "context/home/cd_home.h"
#include "context/home/home_singletons.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/pet/cd_pet_house.h"
#include "context/pet/pet_singletons.h"
#include "context/quest/cd_tutorial.h"
#include "context/quest/quest_singletons.h"
#include "context/shop/cd_shop.h"
#include "context/social/cd_social.h"
#include "context/trade/cd_market.h"
#include "context/trade/trade_singletons.h"
#include "context/context_singleton.h"
#include "context/standin_calls.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

// Calls run in the order written. A context group with its own reset function must be added here
// to take part.
void ResetContextSingletons() {
  ResetAchievementSingletons();
  ResetTradeSingletons();
  ResetShopSingletons();
  ResetHomeSingletons();
  ResetPetSingletons();
  ResetQuestSingletons();
  ResetSocialSingletons();
}
// Ties the function to the context stage of the reset.
RT_GLOBAL_RESET(kQmResetStageContext, "ResetContextSingletons", &ResetContextSingletons)
