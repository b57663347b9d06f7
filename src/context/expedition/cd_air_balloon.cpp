/*
 * Turns the server's balloon records into the plain views the shared expedition base works on, and
 * shows their state on the placed balloon. Records enter through the QmExpeditionRecords setters
 * at the end, which pass balloon records to this singleton and voyage records to CDVoyage. The
 * base starts its timers from the views, and the expedition timer's end comes back as
 * CompleteExpedition. Reward questions go to the base as neutral rows built from the game table,
 * and the answers are cast back to table rows.
 */
#include "context/expedition/cd_air_balloon.h"

#include <algorithm>

#include "context/context_singleton.h"
#include "context/expedition/cd_voyage.h"
#include "context/expedition/qm_expedition_records.h"
#include "context/field/qm_field_world.h"
#include "context/menu/cd_main_menu.h"
#include "gamedata/pets_shops/hab_season_info.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

RT_RECORD(CDAirBalloon, rt::binding::Context)

using Quenmar::GameData::DBC_HabSeasonInfo;
using Quenmar::GameData::DBC_HabSeasonReward;

namespace {
// Holds the pointer apart from Get, so IsCDAirBalloonExist can look without creating the context
// and ResetForTests can empty it.
std::unique_ptr<CDAirBalloon>& Instance() {
  static std::unique_ptr<CDAirBalloon> instance;
  return instance;
}
}  // namespace

// The base takes the timers by position: expedition, reward waiting, reward. It makes the season
// timer itself.
CDAirBalloon::CDAirBalloon()
    : CDExpeditionBase(eQmExpeditionKind::AirBalloon, std::make_unique<CDExpeditionTimer>(),
                       std::make_unique<CDSeasonRewardWaitingTimer>(), std::make_unique<CDSeasonRewardTimer>()) {}

CDAirBalloon* CDAirBalloon::Get() {
  // Also creates a new context after ResetForTests, so a pointer from Get must not be kept across
  // a reset.
  if (!Instance()) Instance() = std::make_unique<CDAirBalloon>();
  return Instance().get();
}
bool CDAirBalloon::IsCDAirBalloonExist() { return Instance() != nullptr; }
void CDAirBalloon::ResetForTests() { Instance().reset(); }
RT_GLOBAL_RESET(kQmResetStageContext, "CDAirBalloon::ResetForTests", &CDAirBalloon::ResetForTests)

void CDAirBalloon::SetGMHabSeasonRecord(std::shared_ptr<GmHabSeasonRecord> record) {
  m_gmHabSeasonRecord = record;
  SeasonView view;
  // Filled by position, so the values must stay in the order of SeasonView's fields. The leading
  // true marks the season as held.
  if (record) view = {true, record->seasonId, record->developPoint, record->startTime, record->endTime, record->rewardEndTime};
  ApplySeason(view);
}

void CDAirBalloon::SetHabSeasonRecord(std::shared_ptr<UserHabSeasonRecord> record) {
  m_habSeasonRecord = record;
  // Cleared first, so a null record leaves nothing of the previous one behind.
  player_ = {};
  if (record)
    player_ = {true, record->epoint, record->ecount, record->todayECount, record->countRewardPoint,
               record->developRewardPoint, record->isTakeRankReward};
}

void CDAirBalloon::SetHabExpedition(std::shared_ptr<UserHabExpedition> expedition) {
  // Stored before ApplyExpedition, because a timer whose end has passed runs CompleteExpedition
  // inside that call, and that reads this record.
  m_habExpedition = expedition;
  ApplyExpedition(expedition ? ExpeditionView{true, expedition->endTime} : ExpeditionView{});
  if (!expedition) return;
  RebuildExploreBalloons();
  // An expedition already over has run its completion inside the timer's set-up.
  if (m_expeditionTimer->RealRemainSeconds() >= 30)
    PlayAirBalloonAnimation("hab_obj_end01");
  else
    UpdateAirBalloonAnim(false, false);
}

int32_t CDAirBalloon::expectPoint() const { return m_habExpedition ? m_habExpedition->expectEPoint : 0; }

int32_t CDAirBalloon::rewardItemId() const {
  // No expedition, no list and an empty list all give 0. Only the first entry of the list is
  // answered.
  if (!m_habExpedition || !m_habExpedition->rewardItemIdList || m_habExpedition->rewardItemIdList->empty()) return 0;
  return m_habExpedition->rewardItemIdList->front();
}

int32_t CDAirBalloon::rewardItemCount() const {
  if (!m_habExpedition || !m_habExpedition->rewardItemCountList || m_habExpedition->rewardItemCountList->empty())
    return 0;
  return m_habExpedition->rewardItemCountList->front();
}

// Runs when the expedition timer ends. The window is told only while it is shown, but the badge is
// set either way, so a player elsewhere still gets the notice. Without a record only the resting
// animation is refreshed. The explore balloons are rebuilt in both cases.
void CDAirBalloon::CompleteExpedition() {
  if (m_habExpedition) {
    if (IsMainWindowShown()) {
      WindowCall(eQmExpeditionWindowCall::CloseInstantCompleteMsgBox);
      WindowCall(eQmExpeditionWindowCall::UpdateExpeditionState);
    }
    SetNewBadge(true);
    PlayAirBalloonAnimation("hab_obj_start02");
  } else {
    UpdateAirBalloonAnim(false, false);
  }
  RebuildExploreBalloons();
}

// ---- Balloon object

void CDAirBalloon::SetAirBalloonPlacement(rt::Object* placement) {
  if (!placement) return;
  // The first placement is kept while it lives. A call with another object meanwhile only
  // refreshes the animation of the one held.
  if (!m_objAirBalloon) m_objAirBalloon = placement;
  UpdateAirBalloonAnim(false, false);
}

// isStart wins over isEnd. With both false the state decides: no expedition gives
// "hab_obj_stand01", one with time left "hab_obj_ing01", a finished one "hab_obj_stand02".
void CDAirBalloon::UpdateAirBalloonAnim(bool isStart, bool isEnd) {
  if (isStart) return PlayAirBalloonAnimation("hab_obj_end01");
  if (isEnd) return PlayAirBalloonAnimation("hab_obj_start02");
  if (!m_habExpedition) return PlayAirBalloonAnimation("hab_obj_stand01");
  PlayAirBalloonAnimation(m_expeditionTimer->HasTimeLeft() ? "hab_obj_ing01" : "hab_obj_stand02");
}

void CDAirBalloon::PlayAirBalloonTouch() {
  // A touch while the expedition is out must not replace the exploring animation.
  if (m_expeditionTimer->HasTimeLeft()) return;
  PlayAirBalloonAnimation(m_habExpedition ? "hab_obj_idle02" : "hab_obj_idle01");
}

void CDAirBalloon::PlayAirBalloonAnimation(const std::string& anim) {
  rt::Object* balloon = m_objAirBalloon.Get();
  IQmFieldWorld& world = FieldWorldSeam().Get();
  // The placement may be gone or have no skeleton animation, so callers can ask for an animation
  // at any time.
  if (!balloon || !world.HasSkelAnimControl(balloon)) return;
  const FieldType field = world.CurFieldType();
  // In any field type other than these two nothing is played.
  if (field == FieldType::Dovrel)
    world.SetAniState(balloon, anim);
  else if (field == FieldType::FriendHome)
    world.SetAniState(balloon, "hab_obj_stand01");  // a friend's balloon only stands
}

// ---- Reward tables

std::vector<QmSeasonRewardRow> CDAirBalloon::RewardRows() const {
  std::vector<QmSeasonRewardRow> rows;
  if (const DBC_HabSeasonReward::List* all = DBC_HabSeasonReward::GetAll()) {
    rows.reserve(all->size());
    // Each row points into its table row for the item lists and keeps the row itself last, so
    // ToRows can cast it back. The rows must not outlive the table.
    for (const DBC_HabSeasonReward* r : *all)
      rows.push_back({r->Id(), r->SeasonId(), r->CriteriaType(), r->CriteriaValue1(), r->CriteriaValue2(),
                      &r->GetItemIdsArray, &r->GetItemCountArray, r});
  }
  return rows;
}

std::vector<const DBC_HabSeasonReward*> CDAirBalloon::ToRows(const std::vector<QmSeasonRewardRow>& rows) const {
  std::vector<const DBC_HabSeasonReward*> out;
  out.reserve(rows.size());
  // The cast holds only for rows that this class's RewardRows made, since the neutral row does not
  // carry its type.
  for (const QmSeasonRewardRow& row : rows) out.push_back(static_cast<const DBC_HabSeasonReward*>(row.row));
  return out;
}

std::vector<const DBC_HabSeasonReward*> CDAirBalloon::GetSeasonRewardListByType(SeasonRewardType type,
                                                                                int32_t season) const {
  return ToRows(RowsOf(season, {static_cast<int32_t>(type)}));
}

std::vector<const DBC_HabSeasonReward*> CDAirBalloon::GetRankingRewardList() const {
  // Both ranking kinds come in one list, which RowsOf orders by id and not by kind.
  return ToRows(RowsOf(seasonId(), {static_cast<int32_t>(SeasonRewardType::Ranking_Rank_Reward),
                                    static_cast<int32_t>(SeasonRewardType::Ranking_Percent_reward)}));
}

const DBC_HabSeasonReward* CDAirBalloon::GetSeasonRewardByPoint(int64_t point) const {
  const std::optional<QmSeasonRewardRow> row = ClearRewardByPoint(point);
  // The optional is a local copy, but the pointer in it leads to the table row, so it stays good
  // after the return.
  return row ? static_cast<const DBC_HabSeasonReward*>(row->row) : nullptr;
}

bool CDAirBalloon::IsSpecialPet(int32_t season, int32_t petId) const {
  const DBC_HabSeasonInfo* info = DBC_HabSeasonInfo::GetData(season, false);
  // A season without an info row has no special pets.
  if (!info) return false;
  const auto& pets = info->SpecialPetListArray;
  return std::find(pets.begin(), pets.end(), petId) != pets.end();
}

// These setters go through Get, so the first record to arrive creates the context if nothing else
// has.
void QmExpeditionRecords::SetHabExpedition(std::shared_ptr<UserHabExpedition> record) {
  CDAirBalloon::Get()->SetHabExpedition(std::move(record));
}
void QmExpeditionRecords::SetHabSeasonRecord(std::shared_ptr<UserHabSeasonRecord> record) {
  CDAirBalloon::Get()->SetHabSeasonRecord(std::move(record));
}
void QmExpeditionRecords::SetVoyExpedition(std::shared_ptr<UserVoyExpedition> record) {
  CDVoyage::Get()->SetVoyExpedition(std::move(record));
}
void QmExpeditionRecords::SetVoySeasonRecord(std::shared_ptr<UserVoySeasonRecord> record) {
  CDVoyage::Get()->SetVoySeasonRecord(std::move(record));
}
