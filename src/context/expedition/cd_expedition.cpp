/*
 * Works out the season, expedition and reward state shared by the air balloon and the voyage.
 * ApplySeason and ApplyExpedition store a view of the server's record and start timers from it.
 * When those timers end, their callbacks refresh the shown windows and the menu badge. The state
 * and reward questions are answered afresh on each call from the views, the timers and the rows
 * the derived class gives through RewardRows, so a change in any of these shows at the next call.
 */
#include "context/expedition/cd_expedition.h"

#include <algorithm>

#include "context/field/qm_field_balloons.h"
#include "context/menu/cd_main_menu.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_time.h"
#include "network/qm_network.h"
#include "runtime/base/members.h"


rt::Seam<IQmShipCharacters>& ShipCharactersSeam() {
  static rt::Seam<IQmShipCharacters> seam(
      "ShipCharactersSeam", "",
      [] { return std::shared_ptr<IQmShipCharacters>(std::make_shared<QmNoShipCharacters>()); });
  return seam;
}
RT_SEAM_AT_START(ShipCharactersSeam);

namespace {
// The hour between the season's end and the ranking rewards. The timer and the checks below share
// this one value, so they change over at the same moment.
const rt::TimeSpan kRewardWaiting = rt::TimeSpan::FromHours(1);
rt::DateTime Utc(int64_t ms) { return QmUtil::UnixTimeStampToDateTime(ms); }
}  // namespace

// Takes ownership of the three timers passed in. The kind fixes which result and ranking windows
// this context asks for.
CDExpeditionBase::CDExpeditionBase(eQmExpeditionKind kind, std::unique_ptr<QmEndCallbackTimer> expedition,
                                   std::unique_ptr<QmEndCallbackTimer> rewardWaiting,
                                   std::unique_ptr<QmEndCallbackTimer> reward)
    : kind_(kind),
      m_expeditionTimer(std::move(expedition)),
      m_seasonTimer(std::make_unique<CDSeasonTimer>()),
      m_rewardWaitingTimer(std::move(rewardWaiting)),
      m_seasonRewardTimer(std::move(reward)),
      m_resultAsk(kind == eQmExpeditionKind::AirBalloon ? eQmWindowType::AirBalloon_SeasonEnd_Result
                                                        : eQmWindowType::Voyage_SeasonEnd_Result),
      m_rankingAsk(kind == eQmExpeditionKind::AirBalloon ? eQmWindowType::AirBalloon_Ranking
                                                         : eQmWindowType::Voyage_Ranking) {}

void CDExpeditionBase::SetRanking(QmExpeditionRanking ranking) {
  // Each ranking becomes a new constant object, so a holder of the previous pointer keeps an
  // unchanged one. It is stored before the signal so that listeners read the new ranking.
  m_ranking = std::make_shared<const QmExpeditionRanking>(std::move(ranking));
  m_RankingChanged.Raise();
}

void CDExpeditionBase::ApplySeason(const SeasonView& season) {
  season_ = season;
  // Without a season the timers and m_developPoint keep their old values, which is why the develop
  // reward checks test season_.held as well.
  if (!season.held) return;
  const rt::DateTime start = Utc(season.start);
  const rt::DateTime end = Utc(season.end);
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  // The season timer runs only inside the season, both ends included. Before the start or after
  // the end it is set to no time left.
  if (start <= now && now <= end)
    m_seasonTimer->InitTimer(end, [this] { _OnEndSeasonCallBack(); });
  else
    m_seasonTimer->SetRealRemainTime(0);
  // Started whatever the current time is. For a season ending at 12:00 this timer ends at 13:00.
  m_rewardWaitingTimer->InitTimer(end + kRewardWaiting, [this] { _OnRewardWaitingEndCallback(); });
  m_seasonRewardTimer->InitTimer(Utc(season.rewardEnd), [this] { _OnEndSeasonRewardCallback(); });
  m_developPoint = season.developPoint;
}

void CDExpeditionBase::ApplyExpedition(const ExpeditionView& expedition) {
  // Stored before the timer starts, since an end already past can run CompleteExpedition within
  // InitTimer.
  expedition_ = expedition;
  if (!expedition.held) {
    m_expeditionTimer->SetRealRemainTime(0);
    return;
  }
  m_expeditionTimer->InitTimer(Utc(expedition.endTime), [this] { CompleteExpedition(); });
}

bool CDExpeditionBase::isWaitingRewardTime() const {
  if (!season_.held) return false;
  const rt::DateTime end = Utc(season_.end);
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  // Both ends count: for a season ending at 12:00 this is true from 12:00 to 13:00 inclusive.
  return end <= now && now <= end + kRewardWaiting;
}

CDExpeditionBase::eExploreState CDExpeditionBase::GetCurrentExploreState() const {
  // Without a season the end is time 0, long past, so the answer falls through to SeasonEnd.
  const rt::DateTime seasonEnd = Utc(season_.held ? season_.end : 0);
  // Checked before the season's end, so an expedition still out or waiting to be collected keeps
  // its state for one more hour.
  if (expedition_.held && QmUtil::IsRemainTime(seasonEnd + kRewardWaiting))
    return m_expeditionTimer->HasTimeLeft() ? eExploreState::Exploring : eExploreState::Complete;
  if (!QmUtil::IsRemainTime(seasonEnd)) return eExploreState::SeasonEnd;
  // Without a player record nothing counts as used today, so the next expedition is free.
  return !player_.held || player_.todayECount < LIMIT_TODAY_COUNT ? eExploreState::FreeExplorable
                                                                   : eExploreState::CashExplorable;
}

std::vector<QmSeasonRewardRow> CDExpeditionBase::RowsOf(int32_t season, std::initializer_list<int32_t> types) const {
  std::vector<QmSeasonRewardRow> out;
  for (const QmSeasonRewardRow& row : RewardRows())
    if (row.seasonId == season && std::find(types.begin(), types.end(), row.criteriaType) != types.end())
      out.push_back(row);
  // isAbleTakeCountReward relies on this order to find the step after the last one taken.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  return out;
}

// The first develop row of the season decides. 0 stands for no such row, and
// isAbleTakeDevelopReward reads it that way.
int64_t CDExpeditionBase::DevelopPointOf(int32_t season) const {
  for (const QmSeasonRewardRow& row : RewardRows())
    if (row.seasonId == season && row.criteriaType == static_cast<int32_t>(SeasonRewardType::Develop_Reward))
      return row.criteriaValue1;
  return 0;
}

bool CDExpeditionBase::DevelopRewardItemOf(int32_t season, int32_t& itemId, int32_t& itemCount) const {
  for (const QmSeasonRewardRow& row : RewardRows()) {
    if (row.seasonId != season || row.criteriaType != static_cast<int32_t>(SeasonRewardType::Develop_Reward))
      continue;
    // Each output is written only when its list has an entry, so true means that a row was found,
    // not that both values were set.
    if (row.itemIds && !row.itemIds->empty()) itemId = row.itemIds->front();
    if (row.itemCounts && !row.itemCounts->empty()) itemCount = row.itemCounts->front();
    return true;
  }
  return false;
}

std::optional<QmSeasonRewardRow> CDExpeditionBase::ClearRewardByPoint(int64_t point) const {
  // Rows of other seasons carry other ranges: only the held season's rows count.
  const int32_t season = seasonId();
  // The range includes both ends: a row of 100 to 199 takes 199 but not 200. If ranges overlap,
  // the first row in table order wins.
  for (const QmSeasonRewardRow& row : RewardRows())
    if (row.seasonId == season &&
        row.criteriaType == static_cast<int32_t>(SeasonRewardType::Expedition_Clear_Reward) &&
        row.criteriaValue1 <= point && point <= row.criteriaValue2)
      return row;
  return std::nullopt;
}

bool CDExpeditionBase::isAbleTakeCountReward() const {
  const auto rows = RowsOf(seasonId(), {static_cast<int32_t>(SeasonRewardType::Expedition_Count_Reward)});
  if (rows.empty()) return false;
  if (player_.held && player_.countRewardPoint > 0) {
    // countRewardPoint is the step last taken, and the next row is the one to reach. With steps 5,
    // 10 and 20 and 5 taken, an ecount of 12 gives true. With 20 taken no step is left and the
    // loop ends in false.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
      if (rows[i].criteriaValue1 == player_.countRewardPoint) return player_.ecount >= rows[i + 1].criteriaValue1;
    return false;
  }
  // Nothing taken yet, so the first step decides. A missing player record counts as 0 expeditions.
  return rows.front().criteriaValue1 <= (player_.held ? player_.ecount : 0);
}

bool CDExpeditionBase::isTakeDevelopReward() const {
  return season_.held && player_.held && m_seasonRewardTimer->HasTimeLeft() && m_developPoint != 0 &&
         player_.developRewardPoint > 0;
}

bool CDExpeditionBase::isAbleTakeDevelopReward() const {
  if (!season_.held || !m_seasonRewardTimer->HasTimeLeft()) return false;
  const int64_t needed = DevelopPointOf(seasonId());
  // The season's shared points must reach the goal, and the player must have an ecount of at least
  // 1. With a goal of 1000, exactly 1000 points are enough.
  return needed != 0 && m_developPoint != 0 && m_developPoint >= needed && !isTakeDevelopReward() &&
         player_.held && player_.ecount > 0;
}

bool CDExpeditionBase::isAbleTakeRankingReward() const {
  if (player_.held && player_.isTakeRankReward) return false;
  // Needs at least 1 epoint, and the time must lie after the waiting hour and before the reward
  // end. For a season ending at 12:00, that opens at 13:00.
  return player_.held && player_.epoint >= 1 && !QmUtil::IsRemainTime(Utc(season_.held ? season_.end : 0)) &&
         !m_rewardWaitingTimer->HasTimeLeft() && m_seasonRewardTimer->HasTimeLeft();
}

bool CDExpeditionBase::isShowNoticeEStateTab() const {
  return isAbleTakeCountReward() || isAbleTakeDevelopReward() || isAbleTakeRankingReward();
}

bool CDExpeditionBase::isShowNoticeMainMenu() const {
  // A finished expedition waits to be collected until an hour after the season's end.
  if (expedition_.held && !m_expeditionTimer->HasTimeLeft() &&
      QmUtil::IsRemainTime(Utc(season_.held ? season_.end : 0) + kRewardWaiting))
    return true;
  return isShowNoticeEStateTab();
}

void CDExpeditionBase::SetNewBadge(bool value) const {
  CDMainMenu* menu = CDMainMenu::Get();
  // Without a main menu there is no badge to set, so timer callbacks may come here at any time.
  if (!menu) return;
  if (kind_ == eQmExpeditionKind::AirBalloon)
    menu->SetIsNewAirBalloon(value);
  else
    menu->SetIsNewVoyage(value);
}

eQmWindowType CDExpeditionBase::MainWindowType() const {
  return kind_ == eQmExpeditionKind::AirBalloon ? eQmWindowType::AirBalloon_main : eQmWindowType::Voyage_main;
}

eQmWindowType CDExpeditionBase::RankingWindowType() const {
  return kind_ == eQmExpeditionKind::AirBalloon ? eQmWindowType::AirBalloon_Ranking : eQmWindowType::Voyage_Ranking;
}

eQmWindowType CDExpeditionBase::CountRewardWindowType() const {
  return kind_ == eQmExpeditionKind::AirBalloon ? eQmWindowType::AirBalloon_Reward : eQmWindowType::Voyage_Reward;
}

bool CDExpeditionBase::IsMainWindowShown() const { return QmUiServices::IsWindowShown(MainWindowType()); }

void CDExpeditionBase::RebuildExploreBalloons() {
  FieldBalloonsSeam().Get().SettingExploreBalloons();
}

void CDExpeditionBase::_OnEndSeasonCallBack() {
  // The ranking popup is updated whether or not the main window is shown.
  UpdateShownRankingPopup();
  if (IsMainWindowShown()) {
    WindowCall(eQmExpeditionWindowCall::CloseInstantGoBox);
    // An expedition still out keeps its Exploring state past the season's end, so only the other
    // states need a redraw.
    if (!m_expeditionTimer->HasTimeLeft()) WindowCall(eQmExpeditionWindowCall::UpdateExpeditionState);
  }
  // In the expedition's own UI mode the badge is left as it is.
  if (QmUiServices::Presenter().UIModeCurrent() != MainUIMode()) SetNewBadge(isShowNoticeMainMenu());
}

void CDExpeditionBase::_OnRewardWaitingEndCallback() {
  UpdateShownRankingPopup();
  if (IsMainWindowShown()) {
    WindowCall(eQmExpeditionWindowCall::UpdateNoticeRanking);
    WindowCall(eQmExpeditionWindowCall::UpdateExpeditionState);
  }
  // The waiting hour's end changes the answer both ways: ranking rewards can open, and an
  // uncollected expedition stops counting. The badge is therefore worked out again in any UI mode.
  SetNewBadge(isShowNoticeMainMenu());
}
