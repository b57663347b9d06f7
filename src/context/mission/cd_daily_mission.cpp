/*
 * Keeps the day's missions in step with the server and turns each step record into a row that can
 * be shown. CDDailyMissionMain::DataInit takes in a full or changed record, refreshes the time,
 * open level and total rewards, then counts the steps for the player's HUD flags.
 * CheckMissionOpenLevel decides from that held state whether the icon shows, so it gives a
 * meaningful answer only after DataInit. CDDailyMission::SetByDB joins one step record with the
 * game tables, and for item steps replaces the server's progress with what the bag holds. Both
 * classes build their reward lists through the same helper.
 */
#include "context/mission/cd_daily_mission.h"

#include <algorithm>

#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/daily_mission_info_table.h"
#include "gamedata/world/daily_mission_reward_table.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/step_type.h"
#include "gamedata/world/zone_list.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

RT_RECORD(CDDailyMissionMain, rt::binding::Context, QM_BIND_FIELD(IsEnableComplete),
          QM_BIND_FIELD(IsLimitTime), QM_BIND_FIELD(MissionRemainTime))
RT_RECORD(CDDailyMission, CDTimer)

using namespace Quenmar::GameData;

namespace {
// The reward types that carry their own meaning here: the item type chooses which fields GetReward
// fills, and both choose what SetMissionEachReward applies.
constexpr int32_t kRewardItem = 5;
constexpr int32_t kRewardGoodFeeling = 6;
// These match the first three values of DailyMissionState and are compared with the raw integer
// states of the server's records.
constexpr int32_t kStateProgressing = 0;
constexpr int32_t kStateCompleted = 1;
constexpr int32_t kStateRewarded = 2;
constexpr const char* kDummyIcon = "dummy_item_icon";

// The three reward column groups of a mission or total-reward row, in order.
template <class Row>
void AddRewards(const Row& row, std::vector<std::shared_ptr<Reward>>& out) {
  // Both tables name their reward columns alike, so one template serves them. Three entries are
  // added whatever the columns hold, so an entry's index is its column group.
  out.push_back(CDDailyMissionMain::GetReward(static_cast<int32_t>(row.RewType1), row.RewStatusValue1(),
                                              row.RewItemId1(), row.RewItemCnt1()));
  out.push_back(CDDailyMissionMain::GetReward(static_cast<int32_t>(row.RewType2), row.RewStatusValue2(),
                                              row.RewItemId2(), row.RewItemCnt2()));
  out.push_back(CDDailyMissionMain::GetReward(static_cast<int32_t>(row.RewType3), row.RewStatusValue3(),
                                              row.RewItemId3(), row.RewItemCnt3()));
}
}  // namespace

CDDailyMissionMain* CDDailyMissionMain::Get() { return QmContextSingleton<CDDailyMissionMain>::Get(); }

std::shared_ptr<Reward> CDDailyMissionMain::GetReward(int32_t type, int32_t statusValue,
                                                      int32_t itemId, int32_t itemCnt) {
  auto reward = std::make_shared<Reward>();
  reward->rewardType = type;
  // Only the fields that belong to the type are filled: an item gets its id and count, any other
  // type its status value. The rest keep the defaults of Reward.
  if (type == kRewardItem) {
    reward->itemId = itemId;
    reward->itemCnt = itemCnt;
  } else {
    reward->statusValue = statusValue;
  }
  return reward;
}

void CDDailyMissionMain::DataInit(const std::shared_ptr<UserDailyMissionInfo>& info, bool isLogin) {
  // A record without a step map is ignored whole, even if it carries a mission record.
  if (!info || !info->userDailyMissionSteps) return;
  if (!CurrentDailyMissionInfo || isLogin) {
    ShowDailyMissionIcon(true);
    CurrentDailyMissionInfo = info;
  } else {
    // Merged into a copy: the held record may be shared with an earlier response.
    auto merged = std::make_shared<UserDailyMissionInfo>(*CurrentDailyMissionInfo);
    // A response may carry steps only; the mission record already held then stays.
    if (info->userDailyMission) merged->userDailyMission = info->userDailyMission;
    if (!merged->userDailyMissionSteps) merged->userDailyMissionSteps.emplace();
    for (const auto& [key, step] : *info->userDailyMissionSteps)
      (*merged->userDailyMissionSteps)[key] = step;  // a new key is a new mission of the day
    CurrentDailyMissionInfo = std::move(merged);
  }
  // Without a mission record the time, open level and completion flag keep their earlier values,
  // and the reward lookup below uses the earlier level.
  if (const UserDailyMission* mission = info->userDailyMission.get()) {
    mainMissionTime = mission->missionTime;
    expireTime = QmUtil::UnixTimeStampToDateTime(mission->missionTime);
    SetMissionRemainTime(QmUtil::GetRemainTime(expireTime));
    missionOpenUserLevel = mission->openLevel;
    SetIsEnableComplete(mission->state == kStateCompleted);
  }
  // Cleared before the lookup, so a level with no row leaves an empty list and not the rewards of
  // the previous level.
  TotalRewards.clear();
  if (const DBC_DailyMissionRewardTable* row = DBC_DailyMissionRewardTable::GetData(missionOpenUserLevel, false))
    AddRewards(*row, TotalRewards);

  // Counted over the merged record and not over the response, which may hold only the changed
  // steps.
  int64_t open = 0;
  int32_t done = 0;
  if (CurrentDailyMissionInfo->userDailyMissionSteps) {
    for (const auto& [key, step] : *CurrentDailyMissionInfo->userDailyMissionSteps) {
      if (!step) continue;
      if (step->state == kStateProgressing) ++open;
      if (step->state == kStateCompleted) ++done;
    }
  }
  // The completion mark wins over the number. States 0, 0, 1 give open 2 and done 1, so the mark
  // shows and the count hides; states 0, 0, 2 give done 0, so the count 2 shows. With no open
  // step, an empty list included, the mark shows.
  const bool completeIcon = open == 0 || done > 0;
  if (CDUser* user = ClientData::MyUser()) {
    user->SetDailyMissionCount(open);
    user->SetDailyMissionCompleteIconShow(completeIcon);
    user->SetDailyMissionCountShow(open > 0 && !completeIcon);
  }
  QmDailyMissionNeighbours::DAILYMISSON_ISUPDATED = completeIcon;
}

void CDDailyMissionMain::SetMissionEachReward(const ReceiveEachMissionRewardRes& data) {
  CDUser* user = ClientData::MyUser();
  if (!user) return;
  if (user->LevelInfo) user->LevelInfo->SetByDB(data.userLevel, data.userExp);
  if (data.givenRewards) {
    for (const auto& given : *data.givenRewards) {
      if (!given || !given->reward) continue;
      const int32_t type = given->reward->rewardType;
      // Other reward types are passed over here; level and experience come from the response's
      // totals.
      if (type == kRewardItem || type == kRewardGoodFeeling) user->SetByReward_Orvik(*given);
    }
  }
  // Set again after the rewards, so the response's totals are the last values written.
  if (user->LevelInfo) user->LevelInfo->SetByDB(data.userLevel, data.userExp);
}

void CDDailyMissionMain::CheckMissionOpenLevel() {
  bool show = false;
  const UserDailyMissionInfo* info = CurrentDailyMissionInfo.get();
  // The icon needs at least one step, a total reward not yet taken and a player at or above the
  // open level. A missing mission record does not hide it, but a missing user or level does.
  if (info && info->userDailyMissionSteps && !info->userDailyMissionSteps->empty() &&
      !(info->userDailyMission && info->userDailyMission->state == kStateRewarded)) {
    CDUser* user = ClientData::MyUser();
    show = user && user->LevelInfo && user->LevelInfo->UserLevel() >= missionOpenUserLevel;
  }
  ShowDailyMissionIcon(show);
}

void CDDailyMissionMain::TakeTotalReward(const ReceiveCompleteMissionRewardRes& res) {
  // Stored before the signal is raised, so a listener can read the reply at once.
  TotalRewardRes = std::make_shared<ReceiveCompleteMissionRewardRes>(res);
  m_TotalRewardTaken.Raise();
}

void CDDailyMissionMain::ShowDailyMissionIcon(bool show) {
  if (CDUser* user = ClientData::MyUser()) user->SetDailyMissionIconShow(show);
  m_ShowDailyMissionIcon.Raise(show);
}

// ---- One step of the window's list

void CDDailyMission::SetByDB(const UserDailyMissionStep& step) {
  missionId = step.missionId;
  missionTime = step.missionTime;
  stepType = step.stepType;
  boardId = step.boardId;
  CurrentState = static_cast<DailyMissionState>(step.state);
  progressValue = static_cast<float>(step.val);

  const DBC_DailyMissionInfoTable* row = DBC_DailyMissionInfoTable::GetData(missionId, false);
  // With no table row only the server's fields above are set; texts, target and rewards stay as
  // they were.
  if (!row) return;
  reqLevel = row->ReqLevel();
  mission_Title = row->StepDesc();
  mission_Desc = row->MissionDesc().empty() ? row->StepDesc() : row->MissionDesc();
  mission_icon_itemId = row->Value1();
  targetValue = static_cast<float>(row->Value2());
  givenRewards.clear();
  AddRewards(*row, givenRewards);

  if (const DBC_StepType* type = DBC_StepType::GetData(row->StepType, false)) {
    shortCutType = static_cast<int32_t>(type->ShortcutType);
    StepTypeIcon = type->StepTypeIcon();
    StepTypeIconType = type->StepTypeIconType();
    StepValue1Type = type->StepValue1Type();
    // The kind of the step's first value tells which table Value1 points into, and so where the
    // icon comes from.
    switch (StepValue1Type) {
      case 0: {  // an item: furniture and produce draw the item itself
        const DBC_ItemData* item = DBC_ItemData::GetData(row->Value1(), false);
        if (item && item->ItemType == Ref_ItemType::PLACEITEM &&
            (item->PlaceType == Type_ItemPlaceType::FUNITURETYPE ||
             item->PlaceType == Type_ItemPlaceType::PRODUCETYPE))
          ItemData_ItemId = row->Value1();
        break;
      }
      case 1: {
        const DBC_ZoneList* zone = DBC_ZoneList::GetData(row->Value1(), false);
        IconName = zone ? zone->IconId() : std::string();
        break;
      }
      case 4: {
        const DBC_NpcData* npc = DBC_NpcData::GetData(row->Value1(), false);
        IconName = npc ? npc->NpcIcon() : std::string();
        break;
      }
      case 5: {
        const DBC_FarmData* farm = DBC_FarmData::GetData(row->Value1(), false);
        const std::string name = farm ? farm->IconId() : std::string();
        // The name is checked against the atlas, so a farm without a row or a sprite gets the
        // dummy icon.
        IconName = QmUtil::HasAtlasSprite(Type_AtlasType::ICONATLAS, name) ? name : kDummyIcon;
        break;
      }
      default: IconName = kDummyIcon; break;
    }
  }

  // Only steps about holding or giving items go on; their progress follows the bag and not the
  // server's value.
  if (row->StepType != Ref_StepType::HAVE_ITEM && row->StepType != Ref_StepType::GIVE_ITEM) return;
  if (CurrentState == DailyMissionState::REWARDED) {
    // The items may have left the bag by now, so a rewarded step is shown as full without
    // counting.
    progressValue = targetValue;
    return;
  }
  if (CurrentState != DailyMissionState::PROGRESSING) return;
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Inventory) return;
  const int32_t itemId = row->Value1();
  int32_t count = user->Inventory->GetItemCount(itemId);
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  // The copy the avatar wears cannot be handed over.
  if (item && item->IsUnique() && user->Char && user->Char->IsEquipItemId(itemId) && count > 0) --count;
  // Capped at the target: 7 held of 5 wanted shows 5 and completes the step, while 3 held shows 3
  // and leaves it in progress.
  count = std::min(count, row->Value2());
  if (static_cast<float>(count) != progressValue) {
    progressValue = static_cast<float>(count);
    CurrentState = count >= row->Value2() ? DailyMissionState::COMPLETED : DailyMissionState::PROGRESSING;
  }
}

// The update flag is a static outside the singleton, so it needs its own reset.
void ResetDailyMissionSingletons() {
  QmContextSingleton<CDDailyMissionMain>::Reset();
  QmDailyMissionNeighbours::Reset();
}
RT_GLOBAL_RESET(kQmResetStageContext, "ResetDailyMissionSingletons", &ResetDailyMissionSingletons)
