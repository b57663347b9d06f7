#pragma once
// The older command replies of the tutorial: the start check echoes its base, a save answers
// the stored progress, a reward claim the amounts given with the wallet and inventory after it.

#include <cstdint>
#include <map>
#include <memory>

#include "network/local/qm_local_mode.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_tutorial.h"

struct RES_TutorialStartCheck : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_TutorialStartCheck);
  int32_t TutorialBaseID = 0;
};

struct RES_TutorialInfo : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_TutorialInfo);
  int32_t Tutorial_Base_Id = 0;
  int32_t Saved_SavePointID = 0;
  bool isTutorialFinish = false;
  std::shared_ptr<QmDBTutorial> Tutorial;
};

struct RES_Tutorial_RequestItem : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_Tutorial_RequestItem);
  int32_t Reward_Cash = 0;
  int32_t Reward_Heart = 0;
  int64_t Reward_Gold = 0;
  std::map<int32_t, int32_t> Reward_Items;
  std::shared_ptr<QmDBProfile> Profile;
  std::shared_ptr<QmDBInventory> Inventory;
};
