/*
 * Runs one production: a server record, another farm or a tutorial row fills the state, the
 * inherited timer counts the remaining seconds down, and UpdateStatus derives the display status
 * from both. The filling methods set ids, times and the timer first, then refresh names, skip
 * price and status, because each of these reads what was set before. Status changes pass through
 * SetCurrentStatus, which updates the bound flags and informs the handler and then the signal's
 * listeners. The table rows for the farm and its booster are looked up lazily and cached by id.
 */
#include "context/home/cd_farm.h"

#include <algorithm>
#include <cmath>

#include "context/field/qm_field_world.h"
#include "foundation/util/qm_checked_number.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/farm_data.h"
#include "network/messages/home_records.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/time.h"

using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::DBC_ItemData;

RT_RECORD(CDFarm, CDTimer, QM_BIND_FIELD(Farm_ID), QM_BIND_FIELD(GrowthTotalSeconds),
          QM_BIND_FIELD(GrowthDivideSeconds), QM_BIND_FIELD(FarmName), QM_BIND_FIELD(FarmIconName),
          QM_BIND_FIELD(RewardUserExp), QM_BIND_FIELD(IsPass), QM_BIND_FIELD(PassIconName),
          QM_BIND_FIELD(PassValueText), QM_BIND_FIELD(CurrentPassValue), QM_BIND_FIELD(IsAmpouleItem),
          QM_BIND_FIELD(AmpouleItem_ID), QM_BIND_FIELD(AmpouleItemName), QM_BIND_FIELD(AmpouleItemDesc),
          QM_BIND_FIELD(AmpouleItemValue), QM_BIND_FIELD(IsAmpouleItemValue),
          QM_BIND_FIELD(StatusIsReady), QM_BIND_FIELD(StatusIsProduce1),
          QM_BIND_FIELD(StatusIsProduce2), QM_BIND_FIELD(StatusIsComplete))

CDFarm::CDFarm() : StartTime(QmTimeSystem::MinValue), CompleteTime(QmTimeSystem::MinValue) {}

// A positive id also marks the farm as running. With id 0, UpdateTimer returns at once, even if
// the base timer still calls it.
void CDFarm::SetFarm_ID(int32_t value) {
  _privateFarm_IDProperty.SetValue(value);
  m_IsTimerRunning = value > 0;
}

void CDFarm::SetCurrentStatus(eStatus value) {
  // A harvest being shown locks the status; only its end passes, and silently.
  if (m_CurrentStatus == eStatus::HarvestByClientStart) {
    // The end of a harvest changes neither the bound flags nor informs listeners. The status after
    // it passes normally again.
    if (value == eStatus::HarvestByClientEnd) m_CurrentStatus = value;
    return;
  }
  // Equal values are not filtered: setting the same status again informs listeners with prev equal
  // to value, so frequent callers have to check for a change first.
  const eStatus prev = m_CurrentStatus;
  m_CurrentStatus = value;
  // StartByClient and the harvest statuses match none of the four flags, so they clear them all.
  SetStatusIsReady(value == eStatus::Ready);
  SetStatusIsProduce1(value == eStatus::Produce1);
  SetStatusIsProduce2(value == eStatus::Produce2);
  SetStatusIsComplete(value == eStatus::Complete);
  // The status and flags are already new when the handler runs. If the handler sets another
  // status, the signal's listeners hear that inner change before this one.
  if (m_OnStatusChanged) m_OnStatusChanged(prev, value);
  statusChanged_.Raise(prev, value);
}

void CDFarm::SetOnStatusChanged(_OnStatusChanged callback) { m_OnStatusChanged = std::move(callback); }

// Keeps the row until Farm_ID changes; an id below 1 drops it. An id without a row gives null and
// is looked up again at each call.
const DBC_FarmData* CDFarm::FarmData() const {
  if (Farm_ID() < 1) return m_FarmData = nullptr;
  if (!m_FarmData || m_FarmData->FarmId() != Farm_ID()) m_FarmData = DBC_FarmData::GetData(Farm_ID(), false);
  return m_FarmData;
}

const DBC_ItemData* CDFarm::dbcAmpouleItemData() const {
  if (AmpouleItem_ID() < 1) return m_AmpouleData = nullptr;
  if (!m_AmpouleData || m_AmpouleData->ItemId() != AmpouleItem_ID())
    m_AmpouleData = DBC_ItemData::GetData(AmpouleItem_ID(), false);
  return m_AmpouleData;
}

// Remaining time at which the first stage ends: a total of 600 with a divide time of 200 gives
// 400. A divide time longer than the total gives 0, not a negative limit.
float CDFarm::StageLimit() const { return std::max(0.0f, GrowthTotalSeconds() - GrowthDivideSeconds()); }

// Adds up amounts by item id. The bonus counts per array entry, not per distinct item: item 5
// listed twice with 2 and 3 and a bonus of 1 yields 7. Needs Farm_ID set, since the row is found
// through it.
void CDFarm::FillBaseItems(int32_t bonusEach) {
  BaseItemDic.Clear();
  const DBC_FarmData* row = FarmData();
  if (!row) return;
  const size_t n = std::min(row->GetItemIdArray.size(), row->GetItemValueArray.size());
  for (size_t i = 0; i < n; ++i) {
    const int32_t id = row->GetItemIdArray[i];
    const int32_t* held = BaseItemDic.Find(id);
    BaseItemDic.Set(id, (held ? *held : 0) + row->GetItemValueArray[i] + bonusEach);
  }
}

namespace {
// If either list is absent the map ends up empty. Surplus entries of the longer list are ignored,
// and repeated ids are added up.
void FillPairs(rt::OrderedMap<int32_t, int32_t>& dic, const proto::List<int32_t>& ids,
               const proto::List<int32_t>& amounts) {
  dic.Clear();
  if (!ids || !amounts) return;
  const size_t n = std::min(ids->size(), amounts->size());
  for (size_t i = 0; i < n; ++i) {
    const int32_t* held = dic.Find((*ids)[i]);
    dic.Set((*ids)[i], (held ? *held : 0) + (*amounts)[i]);
  }
}
}  // namespace

void CDFarm::SetByDB(std::shared_ptr<UserFarmData> r) {
  IsPause = false;
  IsPayFree = false;
  IsAmpouleReady = false;
  m_userFarmData = std::move(r);
  if (!m_userFarmData) return;
  const UserFarmData& d = *m_userFarmData;
  // Comes before the item and experience steps, which find their row through this id.
  SetFarm_ID(d.farmingDataId);
  StartTime = QmUtil::UnixTimeStampToDateTime(d.seedTime);
  CompleteTime = QmUtil::UnixTimeStampToDateTime(d.harvestTime);
  SetAmpouleItem_ID(d.ampouleItemId);
  FillBaseItems(d.buffedFarmAmount);
  const DBC_FarmData* row = FarmData();
  // The table's experience plus both bonuses from the record: 10 + 2 + 3 shows 15. Without a row
  // the bonuses alone count.
  SetRewardUserExp((row ? row->UserExp() : 0) + d.buffedFarmExp + d.ampouleEffectExp);
  FillPairs(RareItemDic, d.gachaRareItemIdList, d.gachaRareItemAmountList);
  FillPairs(QuestItemDic, d.questItemIdList, d.questItemAmountList);
  FarmState = eQmFarmState::None;
  // Takes the farm out of StartByClient, which UpdateStatus would otherwise leave untouched. A
  // harvest being shown ignores this and keeps its lock.
  SetCurrentStatus(eStatus::Ready);
  if (Farm_ID() > 0 && row) {
    // State and growth seconds are set before the timer starts, because a completion inside
    // InitTimer runs UpdateStatus, which reads them.
    FarmState = eQmFarmState::Producing;
    SetGrowthTotalSeconds(static_cast<float>(row->GrowthTime()));
    SetGrowthDivideSeconds(static_cast<float>(row->GrowthDivideTime()));
    // Shows the full growth time when the field's timers do not run. StartTimerIfIdle later
    // replaces it with the real remaining time.
    SetRemainSeconds(GrowthTotalSeconds());
    // A time already passed completes inside this call.
    if (FieldTimersRun()) InitTimer(QmNetwork::PacketRecvServerTime, CompleteTime);
  }
  UpdateInfo();
  UpdatePassValue(true);
  UpdateStatus();
}

// Copies through the setters, so the destination's own bindings and listeners hear the changes.
// Handler and listeners are not copied. The server record is shared, not duplicated: ResetFarmData
// on one farm also zeroes the fields that the other holds.
void CDFarm::CopyStateTo(CDFarm& dest) const {
  dest.SetFarm_ID(Farm_ID());
  dest.SetGrowthTotalSeconds(GrowthTotalSeconds());
  dest.SetGrowthDivideSeconds(GrowthDivideSeconds());
  dest.SetFarmName(FarmName());
  dest.SetFarmIconName(FarmIconName());
  dest.SetRewardUserExp(RewardUserExp());
  dest.SetIsPass(IsPass());
  dest.SetPassIconName(PassIconName());
  dest.SetAmpouleItem_ID(AmpouleItem_ID());
  dest.SetIsAmpouleItem(IsAmpouleItem());
  dest.SetAmpouleItemName(AmpouleItemName());
  dest.SetAmpouleItemDesc(AmpouleItemDesc());
  dest.SetAmpouleItemValue(AmpouleItemValue());
  dest.SetIsAmpouleItemValue(IsAmpouleItemValue());
  // Read straight from the property, because the public getter would compute the price again and
  // is not const.
  dest.SetPassValueText(_privatePassValueTextProperty.GetValue());
  dest.SetCurrentPassValue(_privateCurrentPassValueProperty.GetValue());
  // A destination that is showing a harvest keeps its status, since SetCurrentStatus refuses the
  // copied one.
  dest.SetCurrentStatus(m_CurrentStatus);
  dest.FarmState = FarmState;
  dest.StartTime = StartTime;
  dest.CompleteTime = CompleteTime;
  dest.BaseItemDic = BaseItemDic;
  dest.RareItemDic = RareItemDic;
  dest.QuestItemDic = QuestItemDic;
  dest.IsPayFree = IsPayFree;
  dest.IsAmpouleReady = IsAmpouleReady;
  dest.IsPause = IsPause;
  dest.m_userFarmData = m_userFarmData;
  // The countdown goes with the state: a running copy counts from the same remaining time.
  if (RealRemainSeconds() > 0) {
    dest.InitTimer(RealRemainSeconds());
  } else {
    dest.SetRealRemainTime(0);
  }
  // Set after the timer calls, so the shown seconds match the source whatever those calls wrote.
  dest.SetRemainSeconds(RemainSeconds());
}

void CDFarm::SetByOther(const CDFarm& other) {
  if (&other == this) return;
  other.CopyStateTo(*this);
  // Dropped after the copy, so the old handler still hears the copied status but not the refresh
  // below. Listeners on the signal stay connected.
  m_OnStatusChanged = nullptr;
  UpdateInfo();
  UpdatePassValue(true);
  UpdateStatus();
}

std::shared_ptr<CDFarm> CDFarm::Clone() const {
  auto copy = std::make_shared<CDFarm>();
  CopyStateTo(*copy);
  return copy;
}

void CDFarm::CopyTo(CDFarm& dest) const {
  if (&dest != this) CopyStateTo(dest);
}

void CDFarm::ResetFarmData() {
  // The record is shared, so its other holders see the farm emptied as well.
  if (m_userFarmData) {
    m_userFarmData->seedTime = 0;
    m_userFarmData->harvestTime = 0;
    m_userFarmData->farmingDataId = 0;
    m_userFarmData->ampouleItemId = 0;
  }
  IsPause = false;
  IsPayFree = false;
  IsAmpouleReady = false;
  SetFarm_ID(0);
  StartTime = QmUtil::UnixTimeStampToDateTime(0);
  CompleteTime = QmUtil::UnixTimeStampToDateTime(0);
  SetAmpouleItem_ID(0);
  BaseItemDic.Clear();
  RareItemDic.Clear();
  QuestItemDic.Clear();
  FarmState = eQmFarmState::None;
  UpdateInfo();
  UpdatePassValue(true);
  UpdateStatus();
}

void CDFarm::ApplyToVO(UserFieldObject& vo) const {
  vo.farmingDataId = Farm_ID();
  vo.seedTime = QmUtil::DateTimeToUnixTimeStamp(StartTime);
  vo.harvestTime = QmUtil::DateTimeToUnixTimeStamp(CompleteTime);
}

// Lighter than ResetFarmData: the server record, times, yields and FarmState keep their values.
void CDFarm::Clear() {
  SetFarm_ID(0);
  m_IsTimerRunning = false;
  SetAmpouleItem_ID(0);
  SetIsAmpouleItem(false);
  SetCurrentStatus(eStatus::Ready);
}

bool CDFarm::InitFarmingByTutorial(const DBC_FarmData* row, bool isPause, bool isPayFree) {
  if (!row) return false;
  SetCurrentStatus(eStatus::Produce1);
  SetFarm_ID(row->FarmId());
  FarmState = eQmFarmState::Producing;
  StartTime = QmTimeSystem::UtcNow();
  IsPause = isPause;
  IsPayFree = isPayFree;
  // A negative growth time counts as 0, so CompleteTime cannot fall before StartTime.
  const int32_t seconds = std::max(0, row->GrowthTime());
  CompleteTime = StartTime.AddSeconds(seconds);
  FillBaseItems(0);
  InitTimer(static_cast<double>(seconds));
  UpdateInfo();
  UpdatePassValue(true);
  UpdateStatus();
  return true;
}

// Derives the display texts from the two cached rows. Without a farm row the name, icon and skip
// texts are blanked, so a reused farm shows nothing of its last run.
void CDFarm::UpdateInfo() {
  if (const DBC_FarmData* row = FarmData()) {
    SetFarmIconName(row->IconId());
    SetFarmName(row->Name());
    SetIsPass(true);
    const auto* price = Quenmar::GameData::DBC_PriceType::GetData(row->PassPriceType, false);
    SetPassIconName(price ? std::optional<std::string>(price->SmallIcon()) : std::optional<std::string>(""));
  } else {
    SetFarmIconName("");
    SetFarmName("");
    SetPassIconName("");
    SetPassValueText("");
    SetIsPass(false);
  }
  if (const DBC_ItemData* booster = dbcAmpouleItemData()) {
    SetIsAmpouleItem(true);
    SetAmpouleItemName(booster->Name());
  } else {
    SetIsAmpouleItem(false);
    SetAmpouleItemName("");
    SetAmpouleItemDesc("");
    SetAmpouleItemValue("");
    SetIsAmpouleItemValue(false);
  }
}

// Prices the skip by the share of time left, rounded up: a price of 10 with 150 of 600 seconds
// left is 2.5 and shows 3. Without force it computes once a frame. A free pass takes precedence
// over everything else.
void CDFarm::UpdatePassValue(bool force) {
  const int frame = rt::Time::FrameCount();
  if (!force && m_LastPassFrame == frame) return;
  RemainTimeText();
  if (IsPayFree) {
    SetPassValueText(Quenmar::GameData::QmString::Get(Quenmar::GameData::Ref_GameString::Farming_Pass_Free));
    SetCurrentPassValue(0);
    return;
  }
  const DBC_FarmData* row = FarmData();
  if (!row) return;
  if (GrowthTotalSeconds() <= 0) {
    SetPassValueText("");
    return;
  }
  // Stamped only past the early returns, so a free pass, a missing row or a zero total is
  // evaluated anew at each read.
  m_LastPassFrame = frame;
  const int32_t p = row->PassPriceValue();
  int32_t price = 0;
  if (p > 0 && RemainSeconds() > 0)
    price = QmUtil::CheckedToInt32(std::ceil(static_cast<float>(p) * RemainSeconds() / GrowthTotalSeconds()), p,
                                   "CDFarm pass price");
  // The lowest price is 1, also when no time is left or the row has no price. Only IsPayFree gives
  // 0.
  if (p <= 0 || RemainSeconds() <= 0 || price <= 0) {
    price = 1;
    SetPassValueText("1");
  } else {
    SetPassValueText(rt::Format("{0}", {price}));
  }
  SetCurrentPassValue(price);
}

const std::optional<std::string>& CDFarm::PassValueText() {
  UpdatePassValue(false);
  return _privatePassValueTextProperty.GetValue();
}

int32_t CDFarm::CurrentPassValue() {
  UpdatePassValue(false);
  return _privateCurrentPassValueProperty.GetValue();
}

void CDFarm::UpdateStatus() {
  // StartByClient and HarvestByClientStart are led by the client, so a timer tick must not
  // overwrite them.
  if (Farm_ID() <= 0 || m_CurrentStatus == eStatus::StartByClient ||
      m_CurrentStatus == eStatus::HarvestByClientStart)
    return;
  switch (FarmState) {
    case eQmFarmState::Producing:
      // With a total of 600 and a divide time of 200, 401 seconds left is Produce1 and 400 is
      // Produce2. Without a divide time the first stage lasts until completion.
      if (GrowthDivideSeconds() <= 0 || RemainSeconds() > StageLimit())
        SetCurrentStatus(eStatus::Produce1);
      else
        SetCurrentStatus(eStatus::Produce2);
      // A second step after the stage choice, so at zero listeners hear a produce status first and
      // Complete right after it.
      if (RemainSeconds() <= 0) SetCurrentStatus(eStatus::Complete);
      break;
    case eQmFarmState::None: SetCurrentStatus(eStatus::Ready); break;
    case eQmFarmState::Complete: SetCurrentStatus(eStatus::Complete); break;
  }
}

// Compares the time left before and after the base tick and refreshes the status only on a
// crossing, because every refresh informs listeners even when nothing changed.
void CDFarm::UpdateTimer() {
  if (!m_IsTimerRunning) return;
  const float limit = StageLimit();
  const bool before = GrowthDivideSeconds() > 0 && RemainSeconds() < limit;
  const float r0 = RemainSeconds();
  CDTimer::UpdateTimer();
  const bool after = GrowthDivideSeconds() > 0 && RemainSeconds() < limit;
  const float r1 = RemainSeconds();
  if (before != after) UpdateStatus();
  if ((r0 == 0) != (r1 == 0)) UpdateStatus();
  // A resume shifts the remaining time without a frame in between: the stage is taken from
  // the time left, so a pause across the divide time does not leave the first stage shown.
  const bool shownSecond = m_CurrentStatus == eStatus::Produce2;
  // The limit itself belongs to the second stage here, as in UpdateStatus, while the comparison
  // above is strict. At exactly 400 of 400 this check makes the switch.
  if ((m_CurrentStatus == eStatus::Produce1 || shownSecond) && GrowthDivideSeconds() > 0 &&
      shownSecond != (RemainSeconds() <= limit))
    UpdateStatus();
}

void CDFarm::StartTimerIfIdle(rt::DateTime serverNow) {
  if (Farm_ID() <= 0 || FarmState != eQmFarmState::Producing || IsRegistered() || IsPause) return;
  if (m_CurrentStatus != eStatus::Produce1 && m_CurrentStatus != eStatus::Produce2) return;
  InitTimer(serverNow, CompleteTime);
  // SetByDB chose the stage from the full growth time, so it is chosen again from the real
  // remaining time.
  UpdateStatus();
}

void CDFarm::OnCompleteTimer() {
  CDTimer::OnCompleteTimer();
  // Runs after the base completion, so the status follows from the remaining seconds that it
  // leaves.
  UpdateStatus();
}
