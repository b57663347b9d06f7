/*
 * Lists the current season's count rewards with a state for each row, sends the request for the
 * next one, and flies the paid items out when the reply comes. The base class holds the whole
 * flow, while its virtual hooks supply the table, context, slot data and request, so the voyage
 * popup overrides only those. A press stores its widget in m_slot and queues the request; the
 * context's signal then leads to OnRewardTaken, which starts the fly-outs at that widget and
 * rebuilds the list. States are worked out afresh from the context on each rebuild, so no row
 * keeps a state of its own.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_count_reward.h"

#include <optional>
#include <type_traits>
#include <utility>

#include "context/client_data.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/hud/cd_hud_display.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "gamedata/pets_shops/voy_season_reward.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_expedition.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/farming_pets_expeditions/qm_expedition_popup_list.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_common.h"

using Quenmar::GameData::DBC_HabSeasonReward;
using Quenmar::GameData::DBC_VoySeasonReward;

RT_RECORD(QmUIWindowExploreCountRewardPopup, QmUIWindow, RT_FIELD(m_scrollView))
RT_RECORD(QmUIWindowVoyExploreCountRewardPopup, QmUIWindowExploreCountRewardPopup)
QM_UI_WINDOW_REGISTER(WindowExploreCountReward, AirBalloon_Reward, QmUIWindowExploreCountRewardPopup)
QM_UI_WINDOW_REGISTER(WindowVoyExploreCountReward, Voyage_Reward, QmUIWindowVoyExploreCountRewardPopup)

#define QM_UI_EXPLORE_COUNT_REWARD_METHODS(X) X(OnButton_Confirm)
RT_MESSAGE_NAMES(QmUIExploreCountRewardMessages, QM_UI_EXPLORE_COUNT_REWARD_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_EXPLORE_COUNT_REWARD_METHODS)

namespace {

using RewardType = CDExpeditionBase::SeasonRewardType;
// Both families send this same criteria number; the request names a kind of reward and never a
// row, so it is the reply that tells which reward was paid.
constexpr int32_t kCountCriteria = static_cast<int32_t>(RewardType::Expedition_Count_Reward);

// The two tables name their key differently. The compile-time branch lets each row type offer just
// its own accessor, where a plain if would need both on either type.
template <class Row>
int32_t IdOf(const Row* row) {
  if constexpr (std::is_same_v<Row, DBC_VoySeasonReward>)
    return row->RewardId();
  else
    return row->Id();
}

// Fills the fields that both tables share. On a null row it returns false and leaves the outputs
// untouched, so a fresh CountRow keeps its zeros and null lists.
template <class Row>
bool ToCountRow(const Row* row, int32_t& id, int64_t& value, const std::vector<int32_t>*& ids,
                const std::vector<int32_t>*& counts) {
  if (!row) return false;
  id = IdOf(row);
  value = row->CriteriaValue1();
  // These point into the table row and copy nothing, so a CountRow must not outlive the table data
  // it was read from.
  ids = &row->GetItemIdsArray;
  counts = &row->GetItemCountArray;
  return true;
}

CDUser* User() { return ClientData::MyUser(); }

}  // namespace

QmUIWindowExploreCountRewardPopup::QmUIWindowExploreCountRewardPopup() {
  RT_MESSAGE_METHODS(QmUIExploreCountRewardMessages, QM_UI_EXPLORE_COUNT_REWARD_METHODS);
}
QmUIWindowExploreCountRewardPopup::~QmUIWindowExploreCountRewardPopup() = default;

// ---- The family's table and context

CDExpeditionBase& QmUIWindowExploreCountRewardPopup::Expedition() const { return *CDAirBalloon::Get(); }
// The voyage context must exist before the popup uses it, as the pointer is dereferenced directly
// and callers get a reference.
CDExpeditionBase& QmUIWindowVoyExploreCountRewardPopup::Expedition() const { return *CDVoyage::Get(); }

// UpdateScrollView asks this first and, on false, keeps the rows and states of the last layout.
bool QmUIWindowExploreCountRewardPopup::TableReadable() const { return DBC_HabSeasonReward::GetAll() != nullptr; }
bool QmUIWindowVoyExploreCountRewardPopup::TableReadable() const { return DBC_VoySeasonReward::GetAll() != nullptr; }

// Null entries in the season's list are dropped here, so later steps can rely on each CountRow
// having a table row behind it.
std::vector<QmUIWindowExploreCountRewardPopup::CountRow> QmUIWindowExploreCountRewardPopup::CountRows() const {
  std::vector<CountRow> rows;
  const CDAirBalloon* balloon = CDAirBalloon::Get();
  for (const DBC_HabSeasonReward* r : balloon->GetSeasonRewardListByType(RewardType::Expedition_Count_Reward,
                                                                         balloon->seasonId())) {
    CountRow row;
    if (ToCountRow(r, row.id, row.value, row.itemIds, row.itemCounts)) {
      // The row's type is lost in this untyped pointer; Record of the same class casts it back to
      // the type stored here.
      row.row = r;
      rows.push_back(row);
    }
  }
  return rows;
}

// Same steps over the voyage table. CountRows, FindRow and Record must be overridden together,
// since they agree on the real type behind CountRow::row.
std::vector<QmUIWindowExploreCountRewardPopup::CountRow> QmUIWindowVoyExploreCountRewardPopup::CountRows() const {
  std::vector<CountRow> rows;
  const CDVoyage* voyage = CDVoyage::Get();
  for (const DBC_VoySeasonReward* r :
       voyage->GetSeasonRewardListByType(RewardType::Expedition_Count_Reward, voyage->seasonId())) {
    CountRow row;
    if (ToCountRow(r, row.id, row.value, row.itemIds, row.itemCounts)) {
      row.row = r;
      rows.push_back(row);
    }
  }
  return rows;
}

// Looks a reward up by id in the whole table, not just in the current season's list. An unknown id
// gives false and a null row pointer.
bool QmUIWindowExploreCountRewardPopup::FindRow(int32_t rewardId, CountRow& row) const {
  const DBC_HabSeasonReward* r = DBC_HabSeasonReward::GetData(rewardId, false);
  row.row = r;
  return ToCountRow(r, row.id, row.value, row.itemIds, row.itemCounts);
}

bool QmUIWindowVoyExploreCountRewardPopup::FindRow(int32_t rewardId, CountRow& row) const {
  const DBC_VoySeasonReward* r = DBC_VoySeasonReward::GetData(rewardId, false);
  row.row = r;
  return ToCountRow(r, row.id, row.value, row.itemIds, row.itemCounts);
}

std::shared_ptr<QmUILayoutItem::DrawData> QmUIWindowExploreCountRewardPopup::Record(const CountRow& row,
                                                                                      Reward_State state) const {
  // The cast holds only for a CountRow filled by this class; one filled from the voyage table
  // would be read as the wrong type.
  return std::make_shared<QmUILayoutExploreCountRewardSlot::SlotData>(static_cast<const DBC_HabSeasonReward*>(row.row),
                                                                      state);
}

std::shared_ptr<QmUILayoutItem::DrawData> QmUIWindowVoyExploreCountRewardPopup::Record(const CountRow& row,
                                                                                         Reward_State state) const {
  return std::make_shared<QmUILayoutVoyExploreCountRewardSlot::SlotData>(
      static_cast<const DBC_VoySeasonReward*>(row.row), state);
}

void QmUIWindowExploreCountRewardPopup::QueueReceive() const {
  QmRequest::Request("QmRequest._ReceiveSeasonReward", QmRequestExpedition::_ReceiveSeasonReward(kCountCriteria));
}

void QmUIWindowVoyExploreCountRewardPopup::QueueReceive() const {
  QmRequest::Request("QmRequest._ReceiveVoySeasonReward", QmRequestExpedition::_ReceiveVoySeasonReward(kCountCriteria));
}

// ---- Rows

QmUIWindowExploreCountRewardPopup::NextCount QmUIWindowExploreCountRewardPopup::GetNextCountRewardId(
    const std::vector<int64_t>& values, const std::vector<int32_t>& ids, int32_t countRewardPoint) {
  // With no rows the result is the default, count 0 and not last received.
  if (values.empty()) return {};
  // Nothing taken yet, so the first row is next. For values 5, 10, 20 and a point of 0 the result
  // is 5.
  if (countRewardPoint < 1) return {values.front(), false};
  // The point is the criteria value of the last reward taken, matched exactly and not as a
  // threshold. With values 5, 10, 20, a point of 10 gives 20, while 20 or an unlisted 7 falls
  // through to the final return.
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] != countRewardPoint) continue;
    // Needs `ids` to be as long as `values`. A following row with id 0 counts as no row, which
    // marks the whole list received.
    if (i + 1 < values.size()) return {values[i + 1], ids[i + 1] == 0};
    break;
  }
  // The last reward taken (or one the table no longer has): nothing is left to take.
  return {0, true};
}

void QmUIWindowExploreCountRewardPopup::OnShowWindow() {
  ShowWindow();
  UpdateScrollView();
}

// Rebuilds the list from the context's current numbers, both on opening and after each reply.
void QmUIWindowExploreCountRewardPopup::UpdateScrollView() {
  if (!TableReadable()) return;
  const CDExpeditionBase& expedition = Expedition();
  const std::vector<CountRow> rows = CountRows();
  std::vector<int64_t> values;
  std::vector<int32_t> ids;
  // Both lists grow together so that one index means the same row in each, as GetNextCountRewardId
  // requires.
  for (const CountRow& row : rows) {
    values.push_back(row.value);
    ids.push_back(row.id);
  }
  const NextCount next = GetNextCountRewardId(values, ids, expedition.countRewardPoint());
  const bool periodOver = expedition.isEndSeasonRewardTime();
  m_states.clear();
  QmUILayoutScrollView::Records records;
  for (const CountRow& row : rows) {
    // The order of the tests matters: a finished list stays received even after the period ends,
    // and an ended period disables the rest before any count is compared. Otherwise, with rows 5,
    // 10, 20, next count 10 and 12 expeditions made, 5 is received, 10 is receivable and 20 is
    // disabled; with 9 made, 10 is disabled too.
    Reward_State state;
    if (next.isLastReceived)
      state = Reward_State::Received;
    else if (periodOver)
      state = Reward_State::disable;
    else if (row.value < next.count)
      state = Reward_State::Received;
    else if (row.value > next.count)
      state = Reward_State::disable;
    else
      state = expedition.seasonExploreCount() >= row.value ? Reward_State::isAbleReceive : Reward_State::disable;
    // States and records are pushed in step, so states()[i] describes the i-th row laid out.
    m_states.push_back(state);
    records.push_back(Record(row, state));
  }
  QmLayOutExpeditionPopupList(m_scrollView.Get(), records, m_items);
}

void QmUIWindowExploreCountRewardPopup::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  ListenWhileShown(QmUILayoutExploreCountRewardSlot::OnReceive().Connect(
      [this](eQmSlotExpeditionFamily family, rt::Ref<rt::GameObject> flyFrom) {
        // The slot signal is shared by both families, so without this test a press in one family's
        // list would also make the other popup, if shown, send its own request.
        if (family == RowFamily()) RequestReceiveReward(std::move(flyFrom));
      }));
  ListenWhileShown(Expedition().OnCountRewardTaken().Connect(
      [this](int32_t rewardId, const std::shared_ptr<UserMoney>& money) { OnRewardTaken(rewardId, money); }));
}

void QmUIWindowExploreCountRewardPopup::RequestReceiveReward(rt::Ref<rt::GameObject> slot) {
  // Without a widget nothing is asked, and the one remembered earlier stays.
  if (!slot) return;
  m_slot = std::move(slot);
  QueueReceive();
}

void QmUIWindowExploreCountRewardPopup::OnButton_Confirm() { CloseWindow(); }

// ---- The reply

void QmUIWindowExploreCountRewardPopup::OnRewardTaken(int32_t rewardId, const std::shared_ptr<UserMoney>& money) {
  // Either the user or the profile may be absent; the fly-outs then run with no adjusted wallet.
  CDUser* user = User();
  CDProfile* profile = user ? user->Profile.get() : nullptr;
  CountRow row;
  rt::GameObject* from = m_slot.Get();
  // The reward is paid whatever this client's table or list shows: only the fly-outs need the
  // row and the widget they start from.
  if (FindRow(rewardId, row) && from) {
    // Worked out now because the profile still holds the wallet from before the payment.
    const std::shared_ptr<UserMoney> adjust = profile && money ? profile->GetAdjustValue(*money) : nullptr;
    // The begin and end calls bracket the fly-outs, so an early exit added between them would
    // leave the display setting open.
    CDHudDisplay::SettingBegin(adjust ? *adjust : UserMoney(), true);
    int32_t index = 0;
    const size_t n = row.itemIds ? row.itemIds->size() : 0;
    for (size_t i = 0; i < n; ++i) {
      // The two lists may differ in length: an item with no matching count flies with 0 instead of
      // reading past the end.
      const int32_t count = row.itemCounts && i < row.itemCounts->size() ? (*row.itemCounts)[i] : 0;
      QmExpeditionWindow::FlyReward((*row.itemIds)[i], count, adjust.get(), money.get(), from, index);
    }
    CDHudDisplay::SettingEnd();
  }
  // Runs even when no row or widget was found, so the list follows the context whether or not
  // anything flew.
  UpdateScrollView();
}
