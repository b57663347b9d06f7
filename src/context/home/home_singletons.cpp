/*
 * Replaces the home's shared contexts in one call; pointers obtained earlier from their Get()
 * should be fetched again afterwards. The two food contexts reset through their own functions.
 */
#include "context/home/home_singletons.h"

#include "context/context_singleton.h"
#include "context/home/cd_farm_data.h"
#include "context/home/cd_food_password.h"
#include "context/home/cd_invite_npc.h"
#include "context/home/cd_ui_zone_open.h"

void ResetHomeSingletons() {
  QmContextSingleton<CDInviteNPC>::Reset();
  QmContextSingleton<CDUIZoneOpen>::Reset();
  QmContextSingleton<CDFarmData>::Reset();
  QmContextSingleton<CDAmpouleData>::Reset();
  CDFoodPassword::ResetForTests();
  CDFoodEmpty::ResetForTests();
}
