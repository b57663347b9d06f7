/*
 * Turns one request, or the count and price of a request being posted, into the bound properties
 * that the request windows show. The three SetRequestInfoBy methods write to one shared
 * CDRequestInfo, so each sets the main widgets and action buttons of all three views; flags left
 * on by the previous request would otherwise stay visible. CDRequestReady derives the reward and
 * commission first, then the total, then the post button, because the later values read the
 * earlier ones. Holdings and gold come from ClientData::MyUser(), event marks from CDRequest.
 */
#include "context/trade/cd_request_windows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "context/commerce/qm_recent_keywords.h"
#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_checked_number.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/request_data.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

// One entry for each QM_BINDABLE property in the header. Plain members such as
// IsOpenRequestInFriendHome, ItemData and RequestKeywordList stay out of these lists.
RT_RECORD(CDRequestInfo, rt::binding::Context, QM_BIND_FIELD(IsShowMeWidget), QM_BIND_FIELD(IsShowFriendWidget),
          QM_BIND_FIELD(IsShowFriendProfileWidget), QM_BIND_FIELD(IsShowNpcWidget), QM_BIND_FIELD(IsShowAcceptButton),
          QM_BIND_FIELD(IsShowMeOKButton), QM_BIND_FIELD(IsShowMeCancelButton), QM_BIND_FIELD(IsShowCancelButton),
          QM_BIND_FIELD(IsShowReadyButton), QM_BIND_FIELD(IsEnableShareButton), QM_BIND_FIELD(RequesterName),
          QM_BIND_FIELD(NpcScript), QM_BIND_FIELD(RequestRewardGold), QM_BIND_FIELD(MyRequestRewardGold),
          QM_BIND_FIELD(MyRequestCancelGold), QM_BIND_FIELD(IsShowNpcBuffGold), QM_BIND_FIELD(IsShowNpcBuffExp),
          QM_BIND_FIELD(IsShowNpcBuffGF), QM_BIND_FIELD(IsShowEventRewardGoldBuff),
          QM_BIND_FIELD(IsShowEventRewardExpBuff), QM_BIND_FIELD(IsShowEventRewardNpcGFBuff),
          QM_BIND_FIELD(IsShowEventRequestCountBuff))
RT_RECORD(CDRequestReady, CDTradeReady, QM_BIND_FIELD(CommissionValue), QM_BIND_FIELD(AllPriceValue),
          QM_BIND_FIELD(IsEnableRequestButton), QM_BIND_FIELD(RecentRequestPrice),
          QM_BIND_FIELD(RecentRequestPriceText))
RT_RECORD(CDRequestSelect, rt::binding::Context, QM_BIND_FIELD(IsShowSearchInfo), QM_BIND_FIELD(IsSearchResult),
          QM_BIND_FIELD(IsShowKeywordWidget), QM_BIND_FIELD(SeachInfoMessage))

namespace {

// Decides between the accept and the ready button. The last argument turns the color check on, and
// with no user the answer is false.
bool HoldsForRequest(const CDRequestItem& item) {
  const CDUser* user = ClientData::MyUser();
  return user != nullptr && user->IsEnoughItem(item.ItemId(), item.ItemCount(), true);
}

}  // namespace

// ---- CDRequestInfo ----

CDRequestInfo* CDRequestInfo::Get() { return QmContextSingleton<CDRequestInfo>::Get(); }

// True everywhere except in a friend's home, where only a board opened through the get-shortcut
// allows these actions. No field world counts as not visiting.
bool CDRequestInfo::AllowOthersActions() const {
  IQmFieldWorld* world = FieldRegistry();
  if (!world || !world->IsFriendHome()) return true;
  return IsOpenRequestInFriendHome;
}

void CDRequestInfo::SetRequestInfoByUser(const CDRequestItem& item) {
  SetIsShowMeWidget(true);
  SetIsShowFriendWidget(false);
  SetIsShowNpcWidget(false);
  SetIsShowAcceptButton(false);
  SetIsShowCancelButton(false);
  SetIsShowReadyButton(false);
  // Without a UserRequest the share button keeps the state it had.
  if (item.UserRequest) SetShareButton(item.UserRequest->shareTime);
  // A finished request offers OK and an unfinished one cancel, so exactly one of the two shows.
  const bool done = item.RequestState == eOtherRequestState::AlreadyDone;
  SetIsShowMeOKButton(done);
  SetIsShowMeCancelButton(!done);
  SetMyRequestRewardGold(item.RewardValue());
  SetMyRequestCancelGold(item.CommissionValue());
  ResetBuff();
  UpdateEventBuff(false);
}

// Off only on the Orvik network, from a share until the next daily reset has passed; a share time
// of 0 enables the button.
void CDRequestInfo::SetShareButton(int64_t shareTime) {
  if (QmNetwork::Kind != eQmNetworkKind::Orvik || shareTime == 0) {
    SetIsEnableShareButton(true);
    return;
  }
  const int32_t resetHour = QmServerConstants::Get()->DAILY_RESET_TIME();
  rt::DateTime shared = QmUtil::UnixTimeStampToKstTime(shareTime);
  // Finds the first reset after the share. With a reset hour of 5, a share at 03:00 on the 10th
  // gives 05:00 on the 10th, and one at 06:00 gives 05:00 on the 11th.
  rt::DateTime reset = shared.Date().AddHours(resetHour);
  if (shared.Hour() >= resetHour) reset = reset.AddDays(1);
  // Strict comparison: at the exact moment of the reset the button is still off.
  SetIsEnableShareButton(reset < QmNetwork::CalculateServerKstNow());
}

void CDRequestInfo::SetRequestInfoByFriend(const CDRequestItem& item) {
  const bool allow = AllowOthersActions();
  SetIsShowMeWidget(false);
  SetIsShowFriendWidget(true);
  SetIsShowNpcWidget(false);
  SetIsShowMeOKButton(false);
  SetIsShowMeCancelButton(false);
  SetIsShowCancelButton(item.RequestPlaceType == eRequestPlaceType::Room && allow);
  SetIsShowFriendProfileWidget(allow);
  // Must come before the ready button, which reads this flag back. Accept depends on holdings
  // alone, so it can show in a friend's home even when the other actions are hidden.
  SetIsShowAcceptButton(HoldsForRequest(item));
  SetIsShowReadyButton(allow && !IsShowAcceptButton());
  SetRequesterName(item.NickName());
  SetRequestRewardGold(item.RewardValue());
  ResetBuff();
  UpdateEventBuff(false);
}

// Buttons and marks are set before the row is looked at, so they are right even without one; the
// script and requester name then keep their earlier values.
void CDRequestInfo::SetRequestInfoByNpc(const CDRequestItem& item, const DBC_RequestData* row) {
  const bool allow = AllowOthersActions();
  SetIsShowMeWidget(false);
  SetIsShowFriendWidget(false);
  SetIsShowNpcWidget(true);
  SetIsShowMeOKButton(false);
  SetIsShowMeCancelButton(false);
  SetIsShowCancelButton(true);
  SetIsShowAcceptButton(HoldsForRequest(item));
  SetIsShowReadyButton(allow && !IsShowAcceptButton());
  ResetBuff();
  UpdateEventBuff(true);
  if (!row) return;
  QmStringArgs empty = {"", "", "", "", ""};
  SetNpcScript(QmString::GetWithFormat(this, row->NpcScript(), &empty));
  if (const DBC_NpcData* npc = DBC_NpcData::GetData(row->NpcId(), false)) SetRequesterName(npc->NpcName());
}

void CDRequestInfo::ResetBuff() {
  SetIsShowNpcBuffGold(false);
  SetIsShowNpcBuffExp(false);
  SetIsShowNpcBuffGF(false);
}

// For a player's request isNpc is false, which clears all four marks whatever events are running.
void CDRequestInfo::UpdateEventBuff(bool isNpc) {
  const CDRequest* board = CDRequest::Get();
  SetIsShowEventRewardGoldBuff(isNpc && board->IsEventRewardGoldBuff());
  SetIsShowEventRewardExpBuff(isNpc && board->IsEventRewardExpBuff());
  SetIsShowEventRewardNpcGFBuff(isNpc && board->IsEventRewardNpcGFBuff());
  SetIsShowEventRequestCountBuff(isNpc && board->IsEventRequestCountBuff());
}

// ---- CDRequestReady ----

CDRequestReady* CDRequestReady::Get() { return QmContextSingleton<CDRequestReady>::Get(); }

// Only the part of the price above the sell price is charged, divided by the rate. For 3 pieces at
// 150 with a sell price of 100 and a rate of 4, over is 150, 150 / 4 is 37.5, and the commission
// is 38.
int64_t CDRequestReady::Commission(int32_t count, int32_t price, int32_t sellPrice, float rate) {
  // Widened before subtracting and multiplying, since either step can leave 32 bits.
  const int64_t over = static_cast<int64_t>(count) * (static_cast<int64_t>(price) - sellPrice);
  // Written as a negated comparison so that a NaN rate is refused along with zero and negative
  // ones.
  if (over <= 0 || !(rate > 0)) return 0;
  // A rate so small that the commission leaves 64 bits asks more than anyone holds.
  return QmUtil::CheckedToInt64(std::ceil(static_cast<double>(over) / static_cast<double>(rate)),
                                std::numeric_limits<int64_t>::max(), "CDRequestReady commission");
}

// Has to run again after a change of item, count or price. Without an item it returns at once and
// the earlier figures stay.
void CDRequestReady::UpdatePriceInfo() {
  if (!ItemData) return;
  SetRewardValue(static_cast<int64_t>(CountValue()) * PriceValue());
  SetCommissionValue(Commission(CountValue(), PriceValue(), ItemData->SellPriceValue(),
                                QmServerConstants::Get()->REQUEST_COMMISION_RATE()));
  int64_t all = 0;
  // The commission can already be the 64-bit maximum, so adding the reward could wrap to a
  // negative total that any balance would cover. The clamp keeps the total out of reach.
  if (__builtin_add_overflow(CommissionValue(), RewardValue(), &all)) all = std::numeric_limits<int64_t>::max();
  SetAllPriceValue(all);
  const CDUser* user = ClientData::MyUser();
  SetIsEnableRequestButton(user != nullptr && user->Profile && user->Profile->Gold() >= AllPriceValue());
}

// Keeps the number and its text in step: 0 shows as a dash, 12500 as 12,500.
void CDRequestReady::SetRecentRequestPrice(int32_t value) {
  _privateRecentRequestPriceProperty.SetValue(value);
  SetRecentRequestPriceText(value == 0 ? std::string("-") : rt::Format("{0:#,0}", {value}));
}

// ---- CDRequestSelect ----

CDRequestSelect* CDRequestSelect::Get() { return QmContextSingleton<CDRequestSelect>::Get(); }

// False means only that there is no list to add to.
bool CDRequestSelect::AddKeyword(const std::string& keyword) {
  if (!RequestKeywordList) return false;
  QmAddRecentKeyword(*RequestKeywordList, keyword, MAX_KEYWORD_COUNT);
  return true;
}

// A state without a line changes nothing, and a line that hides the info clears just the show
// flag, leaving the old result and message in place.
void CDRequestSelect::SetSearchInfo(eSearchInfoState state) {
  const std::optional<QmSearchInfoLine> line = QmSearchInfoFor(state);
  if (!line) return;
  SetIsShowSearchInfo(line->show);
  if (!line->show) return;
  SetIsSearchResult(line->result);
  SetSeachInfoMessage(line->message);
}
