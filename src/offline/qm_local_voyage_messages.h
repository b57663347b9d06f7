/*
 * Declares the data each voyage reply carries beyond Res_Base. Sending out and completing an
 * expedition both return the wallet, and completion and the season reward also return the season
 * record and the item changes.
 */
#pragma once
// The older command replies of the voyage expeditions. Unlike the other older replies they carry
// the live protocol's records (wallet, expedition, season records, item changes).

#include <cstdint>

#include "network/local/qm_local_mode.h"
#include "network/messages/catalogue_pattern.h"

// Forward declarations keep the message headers out of every includer; code that looks inside
// these records has to include their definitions itself.
struct GmVoySeasonRecord;
struct RankedUserInfo;
struct UserDressroomItem;
struct UserMoney;
struct UserStackItem;
struct UserVoyExpedition;
struct UserVoySeasonRecord;

struct RES_GO_VOY_EXPEDITION : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GO_VOY_EXPEDITION);
  proto::Obj<UserMoney> money;
  proto::Obj<UserVoyExpedition> expedition;
};

struct RES_COMPLETE_VOY_EXPEDITION : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_COMPLETE_VOY_EXPEDITION);
  bool forced = false;
  proto::Obj<UserMoney> money;
  int64_t developPoint = 0;
  proto::Obj<UserVoySeasonRecord> userVoySeasonRecord;
  proto::List<int32_t> members;
  // Stack item changes are keyed by a 32-bit number and dressroom item changes by a 64-bit one, so
  // the two maps cannot share a type.
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItemInventory;
};

struct RES_GET_VOY_EPOINTRANK : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GET_VOY_EPOINTRANK);
  int64_t myRank = 0;
  int64_t total = 0;
  int32_t voySeasonRewardId = 0;
  bool useRank = false;
  proto::List<proto::Obj<RankedUserInfo>> rankers;
};

struct RES_GIVE_VOY_SEASON_REWARD : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GIVE_VOY_SEASON_REWARD);
  proto::Obj<UserVoySeasonRecord> userVoySeasonRecord;
  proto::Obj<UserMoney> money;
  int32_t voySeasonRewardId = 0;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> dressroomItemInventory;
};

struct RES_GET_GM_VOY_SEASON_RECORD : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GET_GM_VOY_SEASON_RECORD);
  proto::Obj<GmVoySeasonRecord> gmVoySeasonRecord;
};
