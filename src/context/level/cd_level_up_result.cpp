/*
 * Feeds the level-up window from two kinds of record and decides when it opens. Each entry point
 * first takes the record, which fills the figures, and then shows the window, either at once or
 * through queued tasks that wait for the crafting result screen to close. A server record also
 * updates the user's level and wallet; a local one changes the figures alone. All of it goes
 * through the single instance returned by Get. The last minigame record is kept here as well, with
 * its energy cost looked up from the table.
 */
#include "context/level/cd_level_up_result.h"

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/level/cd_level_info.h"
#include "context/user/cd_user.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "foundation/task/qm_task.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/task/qm_task_base.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/minigame_data.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"
#include "runtime/engine/routine.h"
#include "assets/qm_reset_stage.h"

RT_RECORD(CDLevelUpResult, rt::binding::Context, QM_BIND_FIELD(LevelValue),
          QM_BIND_FIELD(RewardValue), QM_BIND_FIELD(IsBtnShare), QM_BIND_FIELD(IsShowTolloShare),
          QM_BIND_FIELD(FeedTolloShareRewardAmount), QM_BIND_FIELD(FeedTolloShareIconAtlas),
          QM_BIND_FIELD(FeedTolloShareIconId))
RT_RECORD(CDLastGame, rt::binding::Context, QM_BIND_FIELD(EnergyCost))

namespace {
// Cast to an integer because the records carry the reward type as a plain number.
constexpr int32_t kRewardCash = static_cast<int32_t>(Quenmar::GameData::Ref_RewardType::CASH);

std::unique_ptr<CDLevelUpResult>& Instance() {
  static std::unique_ptr<CDLevelUpResult> instance;
  return instance;
}

void TakeLocal(const ResLevelUpInfo& record) { CDLevelUpResult::Get()->TakeLevelUpInfo(record); }
void TakeServer(const LevelUpInfo& record) { CDLevelUpResult::Get()->TakeLevelUpInfo(record); }
void Show() { CDLevelUpResult::Get()->ShowLevelUpResult(); }
// A reply may hold several level-ups, and the last one stands for all: with levels 11, 12 and 13
// the window shows 13. A missing list, an empty one and a null last entry all give null, so
// callers need a single check.
const LevelUpInfo* Last(const std::vector<std::shared_ptr<LevelUpInfo>>* list) {
  if (!list || list->empty()) return nullptr;
  return list->back().get();
}

// Ends once the crafting result screen is no longer the current UI mode (checked every frame).
class QmTask_WaitEndCraftResult final : public QmTask_Base {
 public:
  // Ends without waiting a frame when the crafting result is not the current mode to begin with.
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint>) override {
    while (QmUiServices::Presenter().UIModeCurrent() == eQmUIMode::Craft_Result)
      co_await rt::NextFrame();
  }
};

// Shows the level-up window and ends on the next frame.
class QmTask_ShowLevelUpResult final : public QmTask_Base {
 public:
  // Reports its whole amount as its own work, with none left to child tasks.
  QmTask_ShowLevelUpResult() {
    SetMyTaskAmount(100);
    SetChildTaskAmount(0);
  }
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint>) override {
    Show();
    co_await rt::NextFrame();
  }
};

// The wait is listed ahead of the show, so that the window does not come up over the crafting
// result. The record has to be taken before this call, because the show task carries no data and
// uses what the context holds by then.
void ShowAfterCraftResult() {
  QmTask::Get()->AddTaskAtNextList(
      {std::make_shared<QmTask_WaitEndCraftResult>(), std::make_shared<QmTask_ShowLevelUpResult>()});
}
}  // namespace

CDLevelUpResult* CDLevelUpResult::Get() {
  // Built on first use, and again after a reset.
  if (!Instance()) Instance() = std::make_unique<CDLevelUpResult>();
  return Instance().get();
}
// Destroys the instance, so a pointer obtained from Get earlier must not be used afterwards.
void CDLevelUpResult::ResetForTests() { Instance().reset(); }
RT_GLOBAL_RESET(kQmResetStageContext, "CDLevelUpResult::ResetForTests", &CDLevelUpResult::ResetForTests)

void CDLevelUpResult::ShowLevelUpInfo(const ResLevelUpInfo* record) {
  // The one local path that tests IsLevelUp; the request and crafting paths below take the record
  // as it is, so their callers decide whether there was a level-up.
  if (!record || !record->IsLevelUp) return;
  TakeLocal(*record);
  Show();
}

void CDLevelUpResult::ShowLevelUpInfo(const std::vector<std::shared_ptr<LevelUpInfo>>* list) {
  const LevelUpInfo* last = Last(list);
  if (!last) return;
  TakeServer(*last);
  Show();
}

void CDLevelUpResult::ShowWindowByRequestAccept_Client(const ResLevelUpInfo& record) {
  TakeLocal(record);
  Show();
}

void CDLevelUpResult::ShowWindowByRequestAccept_Orvik(
    const std::vector<std::shared_ptr<LevelUpInfo>>* list) {
  ShowLevelUpInfo(list);
}

void CDLevelUpResult::ShowWindowByCraftingResult_Client(const ResLevelUpInfo& record) {
  // The figures change now, while the crafting result is still up; only the window is delayed.
  TakeLocal(record);
  ShowAfterCraftResult();
}

void CDLevelUpResult::ShowWindowByCraftingResult_Orvik(
    const std::vector<std::shared_ptr<LevelUpInfo>>* list) {
  // Without a usable record nothing is queued either, so no window opens with old figures.
  const LevelUpInfo* last = Last(list);
  if (!last) return;
  TakeServer(*last);
  ShowAfterCraftResult();
}

void CDLevelUpResult::TakeLevelUpInfo(const LevelUpInfo& record) {
  // Raised before anything is written, so that listeners can still read the level and wallet from
  // before this record.
  m_TakeLevelUpInfo.Raise(record);
  // A copy is kept, since the reference belongs to the caller and the window needs the record
  // until it closes.
  mLevelUpInfo = std::make_shared<LevelUpInfo>(record);
  // Without a user the player update is skipped, but the window's figures are still set below.
  if (CDUser* me = ClientData::MyUser()) {
    if (me->LevelInfo) me->LevelInfo->SetByDB(record.level, record.exp);
    // A record without wallet data leaves gold, heart and mPoint as they are.
    if (me->Profile && record.userMoney) {
      me->Profile->SetGold(record.userMoney->gold);
      me->Profile->SetHeart(record.userMoney->heart);
      me->Profile->SetMPoint(record.userMoney->mPoint);
    }
    // Comes last, once level and wallet both hold the new values.
    me->LateUpdateInfo();
  }
  SetLevelValue(record.level);
  // Only a cash reward writes the figure; for another reward type, or none, RewardValue is left
  // alone.
  if (record.reward && record.reward->rewardType == kRewardCash) SetRewardValue(record.reward->statusValue);
}

void CDLevelUpResult::TakeLevelUpInfo(const ResLevelUpInfo& record) {
  SetLevelValue(record.Level);
  SetRewardValue(record.LevelUpRewardValue);
}

// A null or non-cash reward leaves the shown value unchanged.
void CDLevelUpResult::SetLevelUpResultRewardValue(const Reward* reward) {
  if (reward && reward->rewardType == kRewardCash) SetRewardValue(reward->statusValue);
}

void CDLevelUpResult::SetCurrentLevel() {
  if (CDUser* user = ClientData::MyUser()) SetLevelValue(user->LevelInfo->UserLevel());
}

void CDLevelUpResult::SetTolloShareRewardInfo(int32_t ItemId, int32_t ItemAmount) {
  SetFeedTolloShareRewardAmount(ItemAmount);
  // The amount is set in any case, while an id without a row leaves the earlier icon in place.
  if (const auto* item = Quenmar::GameData::DBC_ItemData::GetData(ItemId, false)) {
    SetFeedTolloShareIconAtlas(item->AtlasType);
    SetFeedTolloShareIconId(item->IconId());
  }
}

CDLastGame::CDLastGame() : MinigameStartTime(rt::DateTime::UtcNow()) {}

void CDLastGame::SetByDB(const QmDBLastGame& record) {
  World_ID = record.World_ID;
  MinigameStartUniqueKey = record.MinigameStartUniqueKey;
  Minigame_ID = record.Minigame_ID;
  MinigameStartTime = record.MinigameStartTime;
  // Ids below 1 mean no minigame and skip the lookup. They, and ids without a row, give an energy
  // cost of 0.
  const auto* row = Minigame_ID >= 1
                        ? Quenmar::GameData::DBC_MinigameData::GetData(Minigame_ID, false)
                        : nullptr;
  SetEnergyCost(row ? row->EnergyCost() : 0);
}
