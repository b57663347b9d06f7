/*
 * Turns the server's login promotion answers, or the local claim answers and reward tables, into
 * the models that the bonus windows read. For the daily and monthly bonus, the last matching
 * history says which promotion and day was given, and that promotion's list supplies the rows; the
 * retention bonus goes by reward conditions instead. Where a setter shows a window it does so
 * last, once the model is filled. The welcome promotion builds its rows first and then works out
 * which one can be taken, because that depends on another row's time. After a daily reset, the end
 * of a window batch queues a new check through the screens seam.
 */
#include "context/loginbonus/cd_login_bonus.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "context/client_data.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/season_rules.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "network/qm_time_system.h"
#include "offline/qm_local_login_bonus.h"
#include "runtime/base/members.h"
#include "runtime/base/number_parse.h"

RT_RECORD(CDLoginBonus, rt::binding::Context)
RT_RECORD(CDLoginBonusMonthly, rt::binding::Context)
RT_RECORD(CDLoginBonusRetention, rt::binding::Context, QM_BIND_FIELD(LoginBonusRetentionIconShow),
          QM_BIND_FIELD(NpcName))
RT_RECORD(CDWelcomeEventPromotion, rt::binding::Context)

using namespace Quenmar::GameData;

rt::Seam<IQmLoginBonusScreens>& LoginBonusScreensSeam() {
  // Built on first use, so the order of static initialisation does not matter. Until the start-up
  // flow installs its screens, the fallback reports that the game is not playing, and a pending
  // dailyReset stays set.
  static rt::Seam<IQmLoginBonusScreens> seam(
      "LoginBonusScreensSeam", "the start-up flow",
      [] { return std::shared_ptr<IQmLoginBonusScreens>(std::make_shared<QmNoLoginBonusScreens>()); });
  return seam;
}
RT_SEAM_AT_START(LoginBonusScreensSeam);

namespace {

constexpr const char* kDaily = "daily";
constexpr const char* kMonthly = "monthly";
constexpr const char* kMonthlyExtra = "monthlyExtra";

std::optional<int32_t> ReadInt(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return rt::ParseInt32(*text);
}

// A sender text: empty is no sender (0); anything else must be a number.
std::optional<int32_t> ReadSender(const std::optional<std::string>& text) {
  if (!text || text->empty()) return 0;
  return rt::ParseInt32(*text);
}

std::string TitleInLanguage(const PromotionReward& reward) {
  return QmLanguage::Pick(reward.title_kor, reward.title_eng, reward.title_jpn).value_or("");
}

bool IsType(const UserPromotionHistory& entry, const char* type) {
  return entry.promotionType && *entry.promotionType == type;
}

// Records paired with their condition, in condition order; records whose condition does not
// read are left out.
template <class T>
std::vector<std::pair<int32_t, const T*>> ByCondition(const proto::List<proto::Obj<T>>& list) {
  // The pointers lead into the caller's list, which must outlive the result.
  std::vector<std::pair<int32_t, const T*>> out;
  if (!list) return out;
  for (const auto& item : *list) {
    if (!item) continue;
    if (std::optional<int32_t> c = ReadInt(item->rewardCondition)) out.emplace_back(*c, item.get());
  }
  // Sorted as numbers, so condition 10 follows 9 rather than 1. The sort is stable, so records
  // with equal conditions keep the answer's order.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

// A promotion can be present with a null list, so a non-null result says only that the key exists.
// Callers test the list as well, or pass it to ByCondition, which accepts a null one.
const proto::List<proto::Obj<PromotionReward>>* FindMaster(const CheckInGamePromotionRes& res, int32_t seq) {
  if (!res.dailyRewardMaster) return nullptr;
  auto found = res.dailyRewardMaster->find(seq);
  return found == res.dailyRewardMaster->end() ? nullptr : &found->second;
}

}  // namespace

// The bonus window of that type, when there is one, shows the model it reads. Its flag is set
// first: the start-up steps wait behind the window from now on, even when the show is batched.
void QmShowLoginBonusWindow(eQmWindowType type, bool& shown) {
  IQmUiPresenter& ui = QmUiServices::Presenter();
  rt::Component* window = ui.GetWindow(type);
  if (!window) return;
  shown = true;
  ui.ShowWindow(window);
}

namespace {

// The daily bonus window of the run's length.
void ShowDailyWindow(CDLoginBonus& bonus, size_t days) {
  // A run of 7 opens the weekly window, a run of 8 the ten-day one.
  QmShowLoginBonusWindow(static_cast<int32_t>(days) > CDLoginBonus::MaxWeeklyDayCount
                             ? eQmWindowType::LoginBonus_TenDays
                             : eQmWindowType::LoginBonus_Weekly,
                         bonus.isShowLoginBonusWindow);
}

// The answer's last history of a kind; its loop day goes to `dayNum` (-1 when unreadable), which
// stays as it was when the answer has none.
const UserPromotionHistory* LastHistory(const CheckInGamePromotionRes& res, const char* type, int32_t& dayNum) {
  const UserPromotionHistory* last = nullptr;
  if (!res.rewards) return last;
  for (const auto& entry : *res.rewards) {
    if (!entry || !IsType(*entry, type)) continue;
    // Overwritten at each match, so the day ends up belonging to the entry returned. Since -1
    // equals no list position, an unreadable day still counts as a history but picks out no
    // reward.
    dayNum = QmReadDailyLoopCount(entry->resultText).value_or(-1);
    last = entry.get();
  }
  return last;
}
}  // namespace

std::optional<int32_t> QmReadDailyLoopCount(const std::optional<std::string>& resultText) {
  if (!resultText) return std::nullopt;
  // With exceptions turned off, a malformed text gives a discarded value, which the next test
  // turns into none.
  const nlohmann::json doc = nlohmann::json::parse(*resultText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  auto found = doc.find("dailyLoopCount");
  if (found == doc.end()) return std::nullopt;
  std::string text;
  if (found->is_string()) {
    text = found->get<std::string>();
  } else if (found->is_number_integer()) {
    // An integer goes back to text so that both forms pass through ParseInt32: 3 and "3" give the
    // same day. A number written as 3.0 is a float to the library and gives none.
    text = found->dump();
  } else {
    return std::nullopt;
  }
  return rt::ParseInt32(text);
}

// ---- Reward records

CDLoginBonusRewardInfo::CDLoginBonusRewardInfo(const PromotionReward& reward, int32_t day, int32_t senderNpcId)
    : m_day(day), m_senderNpcID(senderNpcId), m_icon(reward.imageUrl.value_or("")), m_isEffect(reward.effect) {
  // An item ID of 0 marks a random reward: the kind stays NONE and the amount 0, whatever
  // rewardAmount holds.
  if (reward.rewardItemId != 0) {
    m_type = QmUtil::GetRewardTypeByItemID(reward.rewardItemId);
    m_itemID = reward.rewardItemId;
    m_amount = reward.rewardAmount;
    if (m_type == Ref_RewardType::GOODFEELING)
      if (const DBC_ItemData* row = DBC_ItemData::GetData(reward.rewardItemId, false)) m_targetNpcID = row->GFTargetNpcId();
  } else {
    m_isRandom = true;
  }
}

CDLoginBonusRewardResult::CDLoginBonusRewardResult(int32_t day, int32_t itemId, int32_t amount, std::string desc,
                                                   Ref_RewardType type, int32_t npcId)
    : m_type(type), m_day(day), m_itemID(itemId), m_amount(amount), m_npcID(npcId), m_desc(std::move(desc)),
      m_message(QmString::Get(Ref_UIString::Dsc_LoginBonus_Postbox).value_or("")) {
  // Only an item takes its name from the table here. Other kinds keep the description passed in,
  // and so does an item without a row.
  if (m_type != Ref_RewardType::ITEM || itemId == 0) return;
  if (const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false)) m_desc = row->Name();
}

CDLoginBonusRewardResult::CDLoginBonusRewardResult(int32_t day, int32_t itemId, int32_t amount, std::string desc)
    : m_type(QmUtil::GetRewardTypeByItemID(itemId)), m_day(day), m_itemID(itemId), m_amount(amount),
      m_desc(std::move(desc)), m_message(QmString::Get(Ref_UIString::Dsc_LoginBonus_Postbox).value_or("")) {
  if (itemId == 0) return;
  // Here the row's name replaces the description for every kind, not just for items. Without a row
  // the text passed in stays, and an affinity reward keeps NPC 0.
  if (const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false)) {
    m_desc = row->Name();
    if (m_type == Ref_RewardType::GOODFEELING) m_npcID = row->GFTargetNpcId();
  }
}

// ---- Daily bonus

void CDLoginBonus::SetByOrvik(const CheckInGamePromotionRes& res) {
  // The old result has to go first: the loop below makes a new one only when a row's day equals
  // dayNum, so otherwise the previous answer's reward could remain.
  m_RewardResult.reset();
  m_RewardList.clear();
  const UserPromotionHistory* daily = LastHistory(res, kDaily, dayNum);
  hasReceived = daily == nullptr;
  if (daily) {
    if (const auto* rewards = FindMaster(res, daily->promotionSeq); rewards && *rewards) {
      for (size_t i = 0; i < (*rewards)->size(); ++i) {
        const auto& reward = (**rewards)[i];
        if (!reward) continue;
        const std::optional<int32_t> sender = ReadSender(reward->senderId);
        if (!sender) continue;
        // The day is the position in the server's list, skipped records included. If the record at
        // 2 is left out, the one at 3 keeps day 3 but sits at index 2 of m_RewardList, so look
        // rows up by rewardDay, not by index.
        const int32_t day = static_cast<int32_t>(i);
        m_RewardList.push_back(std::make_shared<CDLoginBonusRewardInfo>(*reward, day, *sender));
        // Item and amount come from the history entry, while the list entry supplies the title.
        if (day == dayNum)
          m_RewardResult = std::make_shared<CDLoginBonusRewardResult>(
              dayNum, daily->rewardItemId, daily->rewardAmount, TitleInLanguage(*reward));
      }
    }
  }
  SetEventCallback();
  if (!hasReceived) ShowDailyWindow(*this, m_RewardList.size());
}

void CDLoginBonus::SetEventCallback() {
  // The handler captures this object, so the connection is held as a member and ends the
  // subscription when the object goes.
  afterShowHide_ = LoginBonusScreensSeam().Get().SubscribeShowHideBatchAfter(
      [this](eQmUIMode mode) { OnEvent_ShowHideBatchProcessingAfter(mode); });
}

void CDLoginBonus::OnEvent_ShowHideBatchProcessingAfter(eQmUIMode currentMode) {
  // Each test that fails leaves dailyReset set, so the check is tried again after the next window
  // batch.
  if (currentMode != eQmUIMode::Room || !dailyReset) return;
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Tutorial || !user->Tutorial->isTutorialComplete_MainRoom) return;
  IQmLoginBonusScreens& screens = LoginBonusScreensSeam().Get();
  if (!screens.IsPlaying()) return;
  // Cleared before the task is queued, so that a later batch does not queue a second one for the
  // same reset.
  dailyReset = false;
  screens.QueueLoginBonusTask();
}

// ---- Local mode: the claim answers and the reward tables

namespace {

// One row of a local reward table. Item and affinity rewards read their id and count arrays
// (items, or NPCs and affinity points); the other kinds give RewStatusValue.
template <class Row>
CDLoginBonusRewardInfoPtr LocalRewardInfo(const Row& row, bool daily, bool isEffect) {
  const Ref_RewardType type = row.RewType;
  // Table days start at 1 and model days at 0: day 1 becomes position 0, in step with the dayNum
  // that SetByClient derives from m_Day.
  const int32_t day = row.DailyRewDay() - 1;
  if (type != Ref_RewardType::ITEM && type != Ref_RewardType::GOODFEELING)
    return std::make_shared<CDLoginBonusRewardInfo>(type, day, 0, row.RewStatusValue(), 0, row.NpcId(),
                                                    row.IconId(), false, isEffect);
  const bool affinity = type == Ref_RewardType::GOODFEELING;
  const std::vector<int32_t>& ids = affinity ? row.RewGfNpcIdArray : row.RewItemIdArray;
  const std::vector<int32_t>& counts = affinity ? row.RewGfValueArray : row.RewItemCntArray;
  // The daily table shows a choice of several (or none) as a random reward.
  const bool fixed = daily ? ids.size() == 1 : !ids.empty();
  // With two ids, a daily row gives id 0, amount 0 and a random reward, while a monthly row gives
  // the first id and the first count. An empty count array gives amount 0.
  const int32_t id = fixed ? ids.front() : 0;
  const int32_t count = fixed && !counts.empty() ? counts.front() : 0;
  // The id of an affinity row is an NPC, so it goes into the target NPC and the item ID stays 0.
  return std::make_shared<CDLoginBonusRewardInfo>(type, day, affinity ? 0 : id, count, affinity ? id : 0,
                                                  row.NpcId(), row.IconId(), !fixed, isEffect);
}

template <class Row>
const Row* RowOfDay(const typename Row::List* rows, int32_t rewardDay) {
  // The day counts from 1, as in the rows, so callers pass m_Day and not dayNum. The first match
  // wins.
  if (!rows) return nullptr;
  for (const Row* row : *rows)
    if (row && row->DailyRewDay() == rewardDay) return row;
  return nullptr;
}

}  // namespace

void CDLoginBonus::SetByClient(const RES_LOGINBONUS& res) {
  m_RewardResult.reset();
  m_RewardList.clear();
  const DBC_DailyReward::List* rows = SortDailyRewardsByDay();
  // Counted over the whole table, before null rows are skipped and the list is capped: 12 rows
  // give at most ten rewards and choose the ten-day window.
  const size_t rowCount = rows ? rows->size() : 0;
  if (rows) {
    for (const DBC_DailyReward* row : *rows) {
      if (static_cast<int32_t>(m_RewardList.size()) >= MaxTenDaysCount) break;
      if (row) m_RewardList.push_back(LocalRewardInfo(*row, true, false));
    }
  }
  hasReceived = !res.m_HasReward;
  dayNum = res.m_Day - 1;
  if (res.m_HasReward) {
    const DBC_DailyReward* today = RowOfDay<DBC_DailyReward>(rows, res.m_Day);
    // Without a table row for the day, the kind is worked out from the item ID.
    const Ref_RewardType type = today ? today->RewType : QmUtil::GetRewardTypeByItemID(res.m_ItemID);
    m_RewardResult = std::make_shared<CDLoginBonusRewardResult>(
        dayNum, res.m_ItemID, res.m_ItemAmount, today ? today->RewDesc() : std::string(), type, res.m_NpcID);
  }
  if (!hasReceived) ShowDailyWindow(*this, rowCount);
}

void CDLoginBonusMonthly::SetByClient(const RES_LOGINBONUSMONTHLY& res) {
  rewardResult.reset();
  rewardInfoList.clear();
  const rt::DateTime now = QmTimeSystem::Now();
  MonthNum = now.Month();
  // Caps the list at one reward per day: in a 30-day month, a table of 31 rows stops after the
  // 30th.
  const int days = rt::DateTime::DaysInMonth(now.Year(), now.Month());
  const DBC_MonthlyReward::List* rows = SortMonthlyRewardsByDay();
  if (rows) {
    for (const DBC_MonthlyReward* row : *rows) {
      if (static_cast<int>(rewardInfoList.size()) >= days) break;
      if (row) rewardInfoList.push_back(LocalRewardInfo(*row, false, row->Effect()));
    }
  }
  dayNum = res.m_Day - 1;
  // Month, day and list are already set, so the model still describes the month when there is
  // nothing to claim; just the result and the window are skipped.
  if (!res.m_HasReward) return;
  const DBC_MonthlyReward* today = RowOfDay<DBC_MonthlyReward>(rows, res.m_Day);
  rewardResult = std::make_shared<CDLoginBonusRewardResult>(
      dayNum, res.m_ItemID, res.m_ItemAmount, today ? today->RewDesc() : std::string(), res.m_type, res.m_NpcID);
  QmShowLoginBonusWindow(eQmWindowType::LoginBonus_Monthly, isShowMonthLoginBonusWindow);
}

// ---- Monthly bonus

void CDLoginBonusMonthly::SetByOrvik(const CheckInGamePromotionRes& res) {
  rewardResult.reset();
  rewardInfoList.clear();
  MonthNum = res.month;
  const UserPromotionHistory* monthly = LastHistory(res, kMonthly, dayNum);
  // Without a monthly entry the list and result stay empty, and dayNum keeps its earlier value
  // because LastHistory did not write it.
  if (!monthly) return;
  const auto* master = FindMaster(res, monthly->promotionSeq);
  if (!master || !*master || (*master)->empty()) return;
  // Days are positions after sorting, not condition values: conditions 1, 2 and 3 become days 0, 1
  // and 2, the same count that dayNum uses.
  const auto sorted = ByCondition(*master);
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  const int days = rt::DateTime::DaysInMonth(now.Year(), now.Month());
  for (int d = 0; d < days && d < static_cast<int>(sorted.size()); ++d) {
    const PromotionReward& reward = *sorted[d].second;
    const std::optional<int32_t> sender = ReadSender(reward.senderId);
    // The skipped record's day stays unused; later rewards do not move up.
    if (!sender) continue;
    rewardInfoList.push_back(std::make_shared<CDLoginBonusRewardInfo>(reward, d, *sender));
    if (d == dayNum)
      rewardResult = std::make_shared<CDLoginBonusRewardResult>(d, monthly->rewardItemId, monthly->rewardAmount,
                                                                TitleInLanguage(reward));
  }
}

// ---- Retention bonus

void CDLoginBonusRetention::SetByOrvik(const CheckInGamePromotionRes* res) {
  if (!res) return;
  rewardResult.reset();
  const UserPromotionHistory* given = nullptr;
  if (res->rewards) {
    for (const auto& entry : *res->rewards) {
      if (entry && IsType(*entry, kMonthlyExtra)) {
        // The first match is taken here, whereas LastHistory takes the last.
        given = entry.get();
        break;
      }
    }
  }
  if (given) {
    if (const auto* master = FindMaster(*res, given->promotionSeq)) {
      // The old rows are dropped only once the promotion's list is found. An answer without one
      // keeps them, and the icon below then stays on if there are any.
      rewardInfoList.clear();
      // Here the day is the condition itself, not a position: condition 5 gives day 5 even in the
      // first row.
      for (const auto& [day, reward] : ByCondition(*master)) {
        const std::optional<int32_t> sender = ReadSender(reward->senderId);
        if (!sender) continue;
        rewardInfoList.push_back(std::make_shared<CDLoginBonusRewardInfo>(*reward, day, *sender));
        if (reward->rewardCondition == given->rewardCondition) {
          npcId = *sender;
          lastRewardDay = day;
          rewardResult = std::make_shared<CDLoginBonusRewardResult>(day, given->rewardItemId, given->rewardAmount,
                                                                    std::string());
        }
      }
      rewardHistoryList.clear();
      for (const auto& [day, entry] : ByCondition(res->dailyRewardHistory))
        if (entry->promotionSeq == given->promotionSeq)
          rewardHistoryList.push_back(
              std::make_shared<CDLoginBonusRewardResult>(day, entry->rewardItemId, entry->rewardAmount, std::string()));
    }
  }
  ShowRetentionIcon(!rewardInfoList.empty());
}

void CDLoginBonusRetention::SetByOrvik(const GetTodayInGamePromotionsRes* res) {
  if (!res) return;
  // Without a running promotion the expiry is the present moment; a master found below replaces it
  // with its own end time.
  expireTime = QmTimeSystem::UtcNow();
  const PromotionMaster* master = nullptr;
  if (res->promotionMasters) {
    for (const auto& m : *res->promotionMasters) {
      if (m && m->promotionType == PromotionMaster::PromotionType::monthlyExtra) {
        master = m.get();
        break;
      }
    }
  }
  ShowRetentionIcon(master != nullptr);
  if (!master) return;
  // rewardResult is left alone, as today's reward comes from the check-in overload.
  rewardInfoList.clear();
  rewardHistoryList.clear();
  expireTime = QmUtil::UnixTimeStampToDateTime(master->endTime);
  const UserPromotionHistory* last = nullptr;
  // Entries arrive in rising condition order, so the last one kept has the highest condition:
  // histories 3, 1, 2 end at 3. The reward with that condition then sets npcId and lastRewardDay.
  for (const auto& [day, entry] : ByCondition(res->userPromotionHistories)) {
    if (entry->promotionSeq != master->promotionSeq) continue;
    rewardHistoryList.push_back(
        std::make_shared<CDLoginBonusRewardResult>(day, entry->rewardItemId, entry->rewardAmount, std::string()));
    last = entry;
  }
  for (const auto& [day, reward] : ByCondition(master->promotionRewards)) {
    const std::optional<int32_t> sender = ReadSender(reward->senderId);
    if (!sender) continue;
    if (last && last->rewardCondition == reward->rewardCondition) {
      npcId = *sender;
      lastRewardDay = day;
    }
    rewardInfoList.push_back(std::make_shared<CDLoginBonusRewardInfo>(*reward, day, *sender));
  }
}

void CDLoginBonusRetention::ShowRetentionIcon(bool show) {
  SetLoginBonusRetentionIconShow(show);
  m_ShowRetentionIcon.Raise(show);
}

// ---- Welcome promotion

namespace {

rt::Signal<void(const std::string&)>& WelcomeSteps() {
  // One signal serves all instances, so listeners stay connected when a context object is
  // replaced.
  static rt::Signal<void(const std::string&)> signal;
  return signal;
}

}  // namespace

rt::Sink<void(const std::string&)> CDWelcomeEventPromotion::OnStepDone() { return WelcomeSteps().GetSink(); }
void CDWelcomeEventPromotion::StepDone(const std::string& condition) { WelcomeSteps().Raise(condition); }

void CDWelcomeEventPromotion::SetEventQuestArrow(bool show) {
  // Stored before the signal is raised, so a listener that reads EventQuestArrow sees the new
  // value.
  m_EventQuestArrow = show;
  m_EventQuestArrowChanged.Raise(show);
}

void CDWelcomeEventPromotion::SetByOrvik(const GetWelcomeEventPromotionRes* res) {
  // An answer without a reward list keeps the previous rows and last condition.
  if (!res || !res->promotionRewards) return;
  rewardInfoList.clear();
  const bool noneTaken = !res->lastRewardCondition || res->lastRewardCondition->empty();
  // A condition that does not read counts as none taken.
  m_lastRewardCondition = noneTaken ? -1 : ReadInt(res->lastRewardCondition).value_or(-1);
  // This method only turns the arrow on; SetWelcomePromotionEachReward turns it off.
  if (!res->dailyRewardHistory && noneTaken) SetEventQuestArrow(true);
  for (const auto& reward : *res->promotionRewards) {
    if (!reward) continue;
    int32_t c = 0;
    bool complete = false;
    int64_t regTime = 0;
    if (std::optional<int32_t> read = ReadInt(reward->rewardCondition)) {
      c = *read;
      // Everything up to the last condition counts as taken: a last condition of 2 completes 0, 1
      // and 2, while -1 completes none.
      complete = m_lastRewardCondition >= c;
      if (res->dailyRewardHistory)
        for (const auto& entry : *res->dailyRewardHistory)
          if (entry && ReadInt(entry->rewardCondition) == c) regTime = std::max(regTime, entry->regTime);
    }
    rewardInfoList.push_back(std::make_shared<CDWelcomeEventPromotionRewardInfo>(
        c, regTime, reward->rewardItemIds.value_or(""), reward->rewardAmounts.value_or(""), complete, false));
  }
  // Has to follow the loop, because it reads the time of the last taken row from the finished
  // list.
  SetAbility();
}

void CDWelcomeEventPromotion::SetAbility() {
  const int32_t L = m_lastRewardCondition;
  const int32_t resetHour = QmServerConstants::Get()->DAILY_RESET_TIME();
  for (const auto& row : rewardInfoList) {
    if (!row) continue;
    bool ability = false;
    // The last taken row is looked up by position, so this relies on the rows standing in
    // condition order from 0. With L at 1, the row of condition 2 is tested against the time in
    // rewardInfoList[1].
    if (L >= 0 && row->condition() == L + 1 && L < static_cast<int32_t>(rewardInfoList.size()) && rewardInfoList[L]) {
      const rt::DateTime taken = QmUtil::UnixTimeStampToKstTime(rewardInfoList[L]->regTime());
      const rt::DateTime now = QmNetwork::CalculateServerKstNow();
      const int64_t days = (now.Date() - taken.Date()).Ticks() / rt::TimeSpan::TicksPerDay;
      // Counts resets passed, not full days. With a reset hour of 5, a reward taken Monday 03:00
      // and checked Monday 06:00 gives 0 + 1 - 0 = 1, so the next one opens. Taken Monday 06:00
      // and checked Tuesday 03:00, it gives 1 + 0 - 1 = 0, so it stays closed.
      const int64_t passed = days + (taken.Hour() < resetHour ? 1 : 0) - (now.Hour() < resetHour ? 1 : 0);
      ability = passed > 0;
    }
    // No reward comes before condition 0, so it waits for no reset and needs only to have no
    // recorded time.
    if (row->condition() == 0 && row->regTime() == 0) ability = true;
    row->SetWelcomePromotionAbility(ability);
  }
}

void CDWelcomeEventPromotion::SetWelcomePromotionEachReward(const CheckWelcomeEventPromotionRes* data) {
  if (!data || !data->rewards || data->rewards->empty()) return;
  // The arrow goes off for any non-empty answer, even when its condition does not read below.
  SetEventQuestArrow(false);
  int64_t latest = 0;
  for (const auto& entry : *data->rewards)
    if (entry) latest = std::max(latest, entry->regTime);
  // The first entry alone names the condition taken, while the time is the newest among all
  // entries.
  const auto& first = data->rewards->front();
  const std::optional<int32_t> condition = first ? ReadInt(first->rewardCondition) : std::nullopt;
  if (!condition) return;
  m_lastRewardCondition = *condition;
  for (const auto& row : rewardInfoList) {
    if (!row || row->condition() != *condition) continue;
    row->SetWelcomePromotionEachReward();
    // SetAbility later measures the reset for the next reward from this time. It is not run here,
    // so the other rows keep their ability until it is.
    row->SetWelcomePromotionRegTime(latest);
  }
}
