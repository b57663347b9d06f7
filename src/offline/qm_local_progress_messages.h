#pragma once
// The older command replies of quests and achievements. A quest completion answers its reward,
// the wallet and level after it and the placed objects a zone reward opened; an achievement
// completion answers the same fields.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/world/world_neighbour_enums.h"
#include "network/local/qm_local_mode.h"
#include "network/messages/shared_records.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_local_packet_records.h"

// The common fields only.
struct RES_QUEST_INFO : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_QUEST_INFO);
};

struct RES_QUEST_STEP_COMPLETE : RES_QUEST_INFO {
  RT_DESCRIBED_VIRTUAL(RES_QUEST_STEP_COMPLETE);
  int32_t PriceValue = 0;
  Quenmar::GameData::Ref_PriceType PriceType{};
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
};

struct RES_QUEST_COMPLETE : RES_QUEST_INFO {
  RT_DESCRIBED_VIRTUAL(RES_QUEST_COMPLETE);
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  std::shared_ptr<QmPacketQuestRewardInfo> RewardInfo;
  std::shared_ptr<QmDBProfile> Profile;
  std::shared_ptr<QmDBLevelInfo> LevelInfo;
  std::vector<std::shared_ptr<QmDBFieldObject>> UnLockedFieldObjects;
  int32_t CompleteID = 0;
};

struct RES_COMPLETE_QUEST_REWARD_EXTRA : RES_QUEST_INFO {
  RT_DESCRIBED_VIRTUAL(RES_COMPLETE_QUEST_REWARD_EXTRA);
  int64_t userExp = 0;
  int32_t userLevel = 0;
  proto::List<proto::Obj<GivenReward>> givenRewards;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
};

struct RES_ACHIEVEMENT_CHECK : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_ACHIEVEMENT_CHECK);
};

// Exactly the fields of a quest completion.
struct RES_ACHIEVEMENT_COMPLETE : RES_QUEST_COMPLETE {
  RT_DESCRIBED_VIRTUAL(RES_ACHIEVEMENT_COMPLETE);
};

struct RES_ACHIEVEMENT_USETITLE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_ACHIEVEMENT_USETITLE);
  int32_t Achive_ID = 0;
  std::string Text_Title;
};
