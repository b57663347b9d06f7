/*
 * Keeps the request board's items, their waiting countdowns and the hot-time event in step with
 * server messages or offline records. Server lists fill the Orvik maps and offline records fill
 * RequestItems; queries that serve both modes choose between them by QmNetwork::Kind. An item
 * found waiting starts its own timer while it is being constructed, and when that ends it either
 * opens or asks for the lists again. The hot time feeds back into items: its cool-time rate is
 * read once, when an NPC item is built, while its count rate is read on each ItemCount call. An
 * event therefore has to be set before the NPC requests whose waits it should scale.
 */
#include "context/trade/cd_request.h"

#include <algorithm>
#include <cmath>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_checked_number.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/world/request_data.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_trade.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using Quenmar::GameData::DBC_RequestData;

RT_RECORD(CDRequestItem, CDTimer)
RT_RECORD(CDRequest, rt::binding::Context, QM_BIND_FIELD(IsSquareFieldType), QM_BIND_FIELD(IsFriendHome),
          QM_BIND_FIELD(CurrentFieldType), QM_BIND_FIELD(EnableEvent), QM_BIND_FIELD(StartTimeText),
          QM_BIND_FIELD(EndTimeText))
RT_RECORD(CDRequestEventTooltip, rt::binding::Context, QM_BIND_FIELD(EventString1), QM_BIND_FIELD(EventString2),
          QM_BIND_FIELD(EventString3), QM_BIND_FIELD(EventString4), QM_BIND_FIELD(EventString5))

namespace {

// Negative once end has passed: an end 5 seconds before now gives -5, so callers that need a floor
// apply it themselves.
double SecondsUntil(rt::DateTime end, rt::DateTime now) { return (end - now).TotalSeconds(); }

}  // namespace

// ---- CDRequestItem ----

CDRequestItem::CDRequestItem() { IsLineAlignment = true; }

// The request is moved into UserRequest, so the body tests the member and not the emptied
// parameter. A null request leaves RequestState at None with no countdown.
CDRequestItem::CDRequestItem(std::shared_ptr<UserPlayerRequest> request, eRequestType type,
                             eRequestPlaceType place, OrvikFriendInfoPtr info)
    : UserRequest(std::move(request)), orvikFriendInfo(std::move(info)), RequestPlaceType(place), RequestType(type) {
  IsLineAlignment = true;
  if (!UserRequest) return;
  RequestState = GetRequestState(UserRequest->state);
  // Passing false keeps the hot time's cool-time rate out of player requests; they wait the full
  // server constant.
  if (RequestState == eOtherRequestState::Wait) StartWait(UserRequest->modTime, false);
}

// RequestPlaceType keeps its Room default. NpcRequestData may stay null when no table row is
// found, which is why ItemId and ItemCount test it before use.
CDRequestItem::CDRequestItem(std::shared_ptr<UserNpcRequest> request)
    : NpcRequest(std::move(request)), RequestType(eRequestType::Npc) {
  IsLineAlignment = true;
  if (!NpcRequest) return;
  NpcRequestData = DBC_RequestData::GetData(NpcRequest->requestDataId, false);
  RequestState = GetRequestState(NpcRequest->state);
  if (RequestState == eOtherRequestState::Wait) StartWait(NpcRequest->modTime, true);
}

// Enum fields are cast straight from the record, because it stores this program's own values (Wait
// is 1). Server states use other codes and must go through GetRequestState instead. UserRequest
// and NpcRequest stay null, so the getters fall back to the m_ fields copied here.
CDRequestItem::CDRequestItem(const QmDBRequestItem& record)
    : m_ItemId(record.ItemId),
      m_ItemCount(record.ItemCount),
      m_RewardValue(record.RewardValue),
      m_CommissionValue(record.CommissionValue),
      m_RequestDataId(record.RequestDataId),
      RequestType(static_cast<eRequestType>(record.RequestType)),
      RequestState(static_cast<eOtherRequestState>(record.RequestState)),
      UserId(record.UserId),
      UniqueKey(record.UniqueKey),
      WaitEndTime(record.WaitEndTime) {
  IsLineAlignment = true;
  if (RequestType == eRequestType::Npc) NpcRequestData = DBC_RequestData::GetData(m_RequestDataId, false);
  if (RequestState != eOtherRequestState::Wait) return;
  // The whole waiting time, not what is left of it: WaitEndTimeProgressValue divides by this, so
  // an item loaded halfway through its wait starts near 0.5.
  WaitGapValue = static_cast<float>(QmServerConstants::Get()->REQUEST_WAIT_TIME_SECOND());
  // Rounding up keeps the countdown from being shorter than the real wait: 12.3 seconds left
  // becomes 13.
  InitTimer(std::ceil(SecondsUntil(WaitEndTime, QmNetwork::CalculateServerUtcNow())));
}

// Changes the state alone and leaves the timer and callback as they are. The end is inclusive, so
// an item whose WaitEndTime equals the server's current time opens.
void CDRequestItem::CheckWaitTime() {
  if (RequestState == eOtherRequestState::Wait && WaitEndTime <= QmNetwork::CalculateServerUtcNow())
    RequestState = eOtherRequestState::Normal;
}

// Moves only the end time, by the full unscaled wait from now. RequestState, WaitGapValue and the
// running timer are not touched, so a caller starting a new wait sets those separately.
void CDRequestItem::SetWaitEndTime() {
  WaitEndTime = QmNetwork::CalculateServerUtcNow().AddSeconds(QmServerConstants::Get()->REQUEST_WAIT_TIME_SECOND());
}

// Counts the wait from the server's modification time, not from arrival, so a request received
// late has less left. With a constant of 600, a rate of 0.5 and a modTime 100 seconds ago, the
// wait is 300, WaitGapValue is 300 and the timer starts at 200, which puts progress at about 0.33.
void CDRequestItem::StartWait(int64_t modTime, bool isNpc) {
  const rt::DateTime base = QmUtil::UnixTimeStampToDateTime(modTime);
  const CDRequest* board = CDRequest::Get();
  // The rate applies to NPC requests alone and is fixed for the item from here on: a hot time that
  // begins or ends later does not alter a wait already started.
  const float rate = isNpc && board->IsEventCoolTimeBuff() ? board->CoolTimeBuffRate : 1.0f;
  const float scaled = static_cast<float>(QmServerConstants::Get()->REQUEST_WAIT_TIME_SECOND()) * rate;
  const double waitSeconds = std::nearbyint(static_cast<double>(scaled));  // halves to even
  WaitEndTime = base.AddSeconds(waitSeconds);
  WaitGapValue = static_cast<float>(std::ceil(SecondsUntil(WaitEndTime, base)));
  InitTimer(std::ceil(SecondsUntil(WaitEndTime, QmNetwork::CalculateServerUtcNow())));
}

// The source is chosen in order: player request, NPC table row, stored field. An offline NPC item
// has NpcRequestData but no NpcRequest, so it answers from m_ItemId.
int32_t CDRequestItem::ItemId() const {
  if (UserRequest) return UserRequest->itemId;
  if (NpcRequest && NpcRequestData) return NpcRequestData->RequestItemId();
  return m_ItemId;
}

// A server NPC count is scaled on each call, so the same item can report another number once the
// hot time starts or ends. Player and offline counts are returned as stored.
int32_t CDRequestItem::ItemCount() const {
  if (UserRequest) return UserRequest->itemCount;
  if (NpcRequest && NpcRequestData) return QmUtil::CheckRequestItemValue(NpcRequestData->RequestItemValue());
  return m_ItemCount;
}

int32_t CDRequestItem::RequestDataId() const {
  if (!UserRequest && NpcRequest) return NpcRequest->requestDataId;
  return m_RequestDataId;
}

// The cast comes before the multiplication so that the product is formed in 64 bits: 60,000 x
// 50,000 is 3,000,000,000, above the 32-bit limit of 2,147,483,647.
int64_t CDRequestItem::RewardValue() const {
  if (UserRequest) return static_cast<int64_t>(UserRequest->itemCount) * UserRequest->unitPrice;
  return m_RewardValue;
}

int64_t CDRequestItem::CommissionValue() const { return UserRequest ? UserRequest->fee : m_CommissionValue; }

// Server items carry orvikFriendInfo and local-mode friend items carry friendInfo; the player's
// own and NPC requests have neither and give an empty name.
std::string CDRequestItem::NickName() const {
  if (orvikFriendInfo) return orvikFriendInfo->nickname();
  if (friendInfo) return friendInfo->NickName;
  return {};
}

// Runs from 0 at the start of the wait to 1 at its end. The -1 default of WaitGapValue keeps the
// divisor from being zero on an item that never waited; with nothing remaining, that gives 1.
float CDRequestItem::WaitEndTimeProgressValue() const { return 1.0f - RemainSeconds() / WaitGapValue; }

std::string CDRequestItem::RequestId() const {
  return UserRequest && UserRequest->id ? *UserRequest->id : std::string();
}

// Server codes and enum values do not line up: code 2 means Wait, whose enum value is 1, while
// enum value 2 is Normal. A plain cast would open waiting requests. Code 1 and unknown codes
// become None.
eOtherRequestState CDRequestItem::GetRequestState(int32_t state) {
  switch (state) {
    case 0: return eOtherRequestState::Normal;
    case 2: return eOtherRequestState::Wait;
    case 3: return eOtherRequestState::AlreadyDone;
    default: return eOtherRequestState::None;
  }
}

// Opens the item and drops the callback without running it. The timer is left alone.
void CDRequestItem::FuncWaitEndTime() {
  IsWaitEndTimeFunc = nullptr;
  RequestState = eOtherRequestState::Normal;
}

// The callback goes first, so nothing set off by zeroing the time can still reach it.
void CDRequestItem::RemoveTimer() {
  IsWaitEndTimeFunc = nullptr;
  SetRealRemainTime(0);
}

// Time still remaining after the base handler means the wait is not over, and the item stays as it
// is. Without a callback, the lists are requested and the state remains Wait until something else
// changes it. With one, the callback runs while the item still reads Wait, and the item opens
// afterwards, so it must outlive its own callback.
void CDRequestItem::OnCompleteTimer() {
  CDTimer::OnCompleteTimer();
  if (RemainSeconds() > 0) return;
  if (!IsWaitEndTimeFunc) {
    TradeRequestsSeam().Get().GetRequestList(CDRequest::Get()->IsSquareFieldType());
    return;
  }
  // Moved to a local and cleared before the call, so a callback that installs a new one on this
  // item neither destroys itself while running nor has the new one erased afterwards. The explicit
  // null is needed because a moved-from std::function has an unspecified value.
  _IsWaitEndTime callback = std::move(IsWaitEndTimeFunc);
  IsWaitEndTimeFunc = nullptr;
  callback();
  RequestState = eOtherRequestState::Normal;
}

// ---- CDRequest ----

CDRequest* CDRequest::Get() { return QmContextSingleton<CDRequest>::Get(); }

// Equal start and end times stand for no event: both the total and the remaining time then come
// out as 0.
CDRequest::CDRequest() : StartTime(QmTimeSystem::MinValue), EndTime(QmTimeSystem::MinValue) {}

// Measured to EndTime without regard to StartTime, so before the hot time begins the result is
// larger than EventTotalTime. After the end it stays at 0 instead of going negative.
float CDRequest::EventRemainTime() const {
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  return now <= EndTime ? static_cast<float>(SecondsUntil(EndTime, now)) : 0.0f;
}

float CDRequest::EventTotalTime() const { return static_cast<float>(SecondsUntil(EndTime, StartTime)); }

// Covers both directions, players this player blocked and players who blocked this one, since a
// request from either is left off the board.
bool CDRequest::IsBlockedEitherWay(const std::string& playerId) const {
  const CDFriend* friends = CDFriend::Get();
  return friends->IsBlockOrvikFriend(playerId) || friends->IsBlockerOrvikFriend(playerId);
}

// Absent and empty lists differ: an absent list leaves its map alone, while an empty one leaves a
// present, empty map. IsPossibleRequestSignUp relies on this, because it refuses while
// OrvikMyRequests has never been set.
void CDRequest::SetOrvikMyRequests(const PlayerRequests& myRequests, const PlayerRequests& friendRequests,
                                   const NpcRequests& npcRequests) {
  if (myRequests) {
    OrvikMyRequests.emplace().Clear();
    for (const auto& request : *myRequests)
      if (request) AddOrvikMyRequest(request);
  }
  if (friendRequests) {
    // Plaza requests live in this same map and are cleared along with the friends' ones. Plaza
    // requests that should remain have to be added again after this call.
    OrvikFriendRequests.emplace().Clear();
    for (const auto& request : *friendRequests) {
      // The block check is made here and in SetOrvikSquareRequests, not in AddOrvikFriendRequest,
      // so code that adds a single request directly has to check for itself.
      if (!request || IsBlockedEitherWay(request->requester.value_or(std::string()))) continue;
      AddOrvikFriendRequest(request, eRequestPlaceType::Room);
    }
  }
  if (npcRequests) {
    OrvikNpcRequests.emplace().Clear();
    for (const auto& request : *npcRequests)
      if (request) AddOrvikNpcRequest(request);
  }
}

CDRequestItemPtr CDRequest::AddOrvikMyRequest(std::shared_ptr<UserPlayerRequest> request) {
  if (!request) return nullptr;
  auto item = std::make_shared<CDRequestItem>(request, eRequestType::Me, eRequestPlaceType::Room, nullptr);
  if (!OrvikMyRequests) OrvikMyRequests.emplace();
  OrvikMyRequests->TryAdd(item->RequestId(), item);
  return item;
}

// A non-null result means the item was stored. Null comes back for a null request, for a requester
// whose info cannot be found and for an id already listed, so a request present among both friends
// and plaza players keeps the place under which it was added first.
CDRequestItemPtr CDRequest::AddOrvikFriendRequest(std::shared_ptr<UserPlayerRequest> request,
                                                  eRequestPlaceType place) {
  if (!request) return nullptr;
  const std::string requester = request->requester.value_or(std::string());
  // Plaza players are looked up in OrvikSquareUserInfos, which has to be filled before their
  // requests are added; otherwise those requests are dropped for want of a requester.
  OrvikFriendInfoPtr info = place == eRequestPlaceType::Square ? GetSquareUserInfo(requester)
                                                              : CDFriend::Get()->GetOrvikFriendInfo(requester);
  const std::string id = request->id.value_or(std::string());
  if (!info) return nullptr;
  if (!OrvikFriendRequests) OrvikFriendRequests.emplace();
  if (OrvikFriendRequests->ContainsKey(id)) return nullptr;
  auto item = std::make_shared<CDRequestItem>(request, eRequestType::Friend, place, info);
  OrvikFriendRequests->Add(id, item);
  return item;
}

CDRequestItemPtr CDRequest::AddOrvikNpcRequest(std::shared_ptr<UserNpcRequest> request) {
  if (!request) return nullptr;
  auto item = std::make_shared<CDRequestItem>(request);
  if (!OrvikNpcRequests) OrvikNpcRequests.emplace();
  OrvikNpcRequests->TryAdd(request->id, item);
  return item;
}

// Profiles are replaced before the requests are read because each added request looks up its
// requester there. An absent profile map still clears the old profiles. The requests join those
// already in OrvikFriendRequests, which is not cleared here.
void CDRequest::SetOrvikSquareRequests(const proto::Map<std::string, proto::Obj<UserBriefProfile>>& squareUserInfos,
                                       const PlayerRequests& squareRequests) {
  OrvikSquareUserInfos.clear();
  if (squareUserInfos)
    for (const auto& [playerId, profile] : *squareUserInfos) OrvikSquareUserInfos[playerId] = profile;
  if (!squareRequests) return;
  for (const auto& request : *squareRequests) {
    if (!request || IsBlockedEitherWay(request->requester.value_or(std::string()))) continue;
    AddOrvikFriendRequest(request, eRequestPlaceType::Square);
  }
}

// Builds a new info object on each call, so callers must not compare the pointers to recognise a
// player. A profile stored as null counts as unknown.
OrvikFriendInfoPtr CDRequest::GetSquareUserInfo(const std::string& playerId) const {
  auto found = OrvikSquareUserInfos.find(playerId);
  if (found == OrvikSquareUserInfos.end() || !found->second) return nullptr;
  return std::make_shared<OrvikFriendInfo>(found->second, false, OrvikSocialEntity::RelationType::NO_RELATION, false);
}

bool CDRequest::RemoveOrvikMyRequest(const std::string& userRequestId) {
  return !userRequestId.empty() && OrvikMyRequests && OrvikMyRequests->Remove(userRequestId);
}

bool CDRequest::RemoveOrvikFriendRequest(const std::string& userRequestId) {
  return !userRequestId.empty() && OrvikFriendRequests && OrvikFriendRequests->Remove(userRequestId);
}

bool CDRequest::RemoveOrvikNpcRequest(int64_t npcRequestId) {
  return OrvikNpcRequests && OrvikNpcRequests->Remove(npcRequestId);
}

// The result holds playerId once per removed request, not the request ids: two removed requests
// give two equal entries.
std::vector<std::string> CDRequest::RemoveOrvikFriendRequestByPlayerId(const std::string& playerId) {
  std::vector<std::string> removed;
  if (!OrvikFriendRequests) return removed;
  // Ids are gathered first and removed in a second pass, so the map is not changed while it is
  // being iterated.
  std::vector<std::string> ids;
  for (const auto& [id, item] : *OrvikFriendRequests)
    if (item && item->UserRequest && item->UserRequest->requester.value_or(std::string()) == playerId)
      ids.push_back(id);
  for (const std::string& id : ids) {
    OrvikFriendRequests->Remove(id);
    removed.push_back(playerId);
  }
  return removed;
}

std::vector<CDRequestItemPtr> CDRequest::GetSquareRequests() const {
  std::vector<CDRequestItemPtr> list;
  if (QmNetwork::Kind == eQmNetworkKind::Client) {
    auto friends = RequestItems.find(eRequestType::Friend);
    if (friends != RequestItems.end())
      for (const auto& [key, item] : friends->second)
        if (item && item->RequestPlaceType == eRequestPlaceType::Square) list.push_back(item);
    return list;
  }
  if (!OrvikFriendRequests) return list;
  for (const auto& [id, item] : *OrvikFriendRequests)
    if (item && item->RequestPlaceType == eRequestPlaceType::Square) list.push_back(item);
  return list;
}

// This overload stores items. It can put back what the const overload returned before
// SetOrvikMyRequests cleared the shared map; an id listed again in the meantime keeps its newer
// entry.
void CDRequest::GetSquareRequests(const std::vector<CDRequestItemPtr>& squareRequests) {
  if (!OrvikFriendRequests) OrvikFriendRequests.emplace();
  for (const CDRequestItemPtr& item : squareRequests)
    if (item) OrvikFriendRequests->TryAdd(item->RequestId(), item);
}

// With a limit of 5, four own requests allow another and five do not. The modes differ when
// nothing is loaded: offline a missing list counts as zero and allows it, while in Orvik mode an
// unset map refuses.
bool CDRequest::IsPossibleRequestSignUp() const {
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) {
    auto own = RequestItems.find(eRequestType::Me);
    const int64_t count = own == RequestItems.end() ? 0 : own->second.Count();
    return count < QmServerConstants::Get()->REQUEST_MY_LIMIT_COUNT();
  }
  return OrvikMyRequests &&
         static_cast<int64_t>(OrvikMyRequests->Count()) < QmServerConstants::Get()->REQUEST_MY_LIMIT_COUNT();
}

// True as soon as one request of a friend or NPC is open; waiting and finished ones do not count.
// In Orvik mode plaza requests are left out by the Room test, although they share the friends'
// map.
bool CDRequest::IsPossibleGiveUpRequest() const {
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) {
    for (const auto& [type, items] : RequestItems)
      if (type == eRequestType::Friend || type == eRequestType::Npc)
        for (const auto& [key, item] : items)
          if (item && item->RequestState == eOtherRequestState::Normal) return true;
    return false;
  }
  if (OrvikFriendRequests)
    for (const auto& [id, item] : *OrvikFriendRequests)
      if (item && item->RequestPlaceType == eRequestPlaceType::Room && item->RequestState == eOtherRequestState::Normal)
        return true;
  if (OrvikNpcRequests)
    for (const auto& [id, item] : *OrvikNpcRequests)
      if (item && item->RequestState == eOtherRequestState::Normal) return true;
  return false;
}

void CDRequest::SetSkinByFieldType() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  const bool registry = world.HasObjectManager();
  // Without an object manager there is no field to ask, so the type falls back to Dovrel and both
  // flags below are forced to false.
  const FieldType type = registry ? world.CurFieldType() : FieldType::Dovrel;
  SetIsSquareFieldType(registry && type == FieldType::Square);
  SetIsFriendHome(registry && type == FieldType::FriendHome);
  SetCurrentFieldType(static_cast<int32_t>(type));
}

// ---- Offline mode ----

void CDRequest::SetUpdateTime(rt::DateTime value) {
  // Setting the same time again must not rearm the timer, so a repeated record leaves the pending
  // refresh as it was.
  if (value == updateTime_) return;
  updateTime_ = value;
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) return;
  // The field type is read when the timer fires, not when it is set, so the refresh asks for the
  // lists of the place the player is in by then.
  UpdateTimer.SetUpdateTimer(value, [this] {
    TradeRequestsSeam().Get().GetRequestList(IsSquareFieldType());
  }, eStandardTime::Utc);
}

void CDRequest::SetByDB(const QmDBRequest* dbRequest, const FriendInfoDict* friendInfos) {
  if (!dbRequest) return;
  // Tested here because SetRequestItems clears the board before it looks at the list; a record
  // without items updates the time and keeps the current requests.
  if (dbRequest->RequestItems) SetRequestItems(*dbRequest, friendInfos);
  SetUpdateTime(dbRequest->UpdateTime);
}

void CDRequest::SetRequestItems(const QmDBRequest& dbRequest, const FriendInfoDict* friendInfos) {
  RequestItems.clear();
  if (!dbRequest.RequestItems) return;
  for (const auto& [type, items] : *dbRequest.RequestItems)
    for (const auto& [key, record] : items) {
      if (!record) continue;
      // The record's own type decides where it goes, not the map key it was found under. A
      // friend's record is skipped when no friend map is given or the requester is not in it.
      switch (static_cast<eRequestType>(record->RequestType)) {
        case eRequestType::Me:
        case eRequestType::Npc: AddRequestItem(std::make_shared<CDRequestItem>(*record)); break;
        case eRequestType::Friend: {
          if (!friendInfos) break;
          auto info = friendInfos->find(record->UserId);
          if (info != friendInfos->end()) AddNewRequestItem(*record, info->second);
          break;
        }
        default: break;
      }
    }
}

void CDRequest::AddNewRequestItem(const QmDBRequestItem& record, std::shared_ptr<QmFriendInfo> friendInfo) {
  const auto type = static_cast<eRequestType>(record.RequestType);
  if (type == eRequestType::Npc) {
    AddRequestItem(std::make_shared<CDRequestItem>(record));
    return;
  }
  if (type != eRequestType::Me && type != eRequestType::Friend) return;
  auto item = std::make_shared<CDRequestItem>(record);
  item->friendInfo = std::move(friendInfo);
  AddRequestItem(item);
}

void CDRequest::AddRequestItem(CDRequestItemPtr item) {
  // Indexing creates the type's map on first use, and RemoveRequestItem leaves it there when its
  // last item goes. CheckIsUpdateNow therefore does not see an emptied board as empty.
  if (item) RequestItems[item->RequestType].Set(item->UniqueKey, item);
}

bool CDRequest::RemoveRequestItem(eRequestType type, int64_t uniqueKey) {
  auto found = RequestItems.find(type);
  return found != RequestItems.end() && found->second.Remove(uniqueKey);
}

// Opens the item before stopping its timer, so anything that reacts to the stopped timer already
// sees Normal. WaitEndTime keeps its old value, which CheckWaitTime ignores for an item that no
// longer waits.
bool CDRequest::PassWaitTimeRequest(eRequestType type, int64_t uniqueKey) {
  auto found = RequestItems.find(type);
  if (found == RequestItems.end()) return false;
  CDRequestItemPtr* item = found->second.Find(uniqueKey);
  if (!item || !*item) return false;
  (*item)->RequestState = eOtherRequestState::Normal;
  (*item)->RemoveTimer();
  return true;
}

// Opens overdue items before handing out the map. Code that reads RequestItems directly can still
// meet a Wait item whose time has passed. The returned reference is the live map, so changes
// through it alter the board.
std::map<eRequestType, CDRequest::LocalItems>& CDRequest::GetRequestItems() {
  for (auto& [type, items] : RequestItems)
    for (auto& [key, item] : items)
      if (item) item->CheckWaitTime();
  return RequestItems;
}

bool CDRequest::CheckIsUpdateNow() const {
  return RequestItems.empty() || updateTime_ <= QmNetwork::CalculateServerUtcNow();
}

// ---- Hot time ----

void CDRequest::SetOrvikEvent(const RequestBoardHotTime* req) {
  // Flag, times and rates go back to neutral before req is read, so a null req leaves no active
  // buff.
  SetEnableEvent(false);
  StartTime = EndTime = QmTimeSystem::MinValue;
  CoolTimeBuffRate = RewardGoldBuffRate = RewardExpBuffRate = RewardNpcGfBuffRate = RequestCountBuffRate = 1;
  if (!req) return;
  StartTime = QmUtil::UnixTimeStampToDateTime(req->startTime);
  EndTime = QmUtil::UnixTimeStampToDateTime(req->endTime);
  CoolTimeBuffRate = req->coolTimeBuffRate;
  RewardGoldBuffRate = req->rewardGoldBuffRate;
  RewardExpBuffRate = req->rewardExpBuffRate;
  RewardNpcGfBuffRate = req->rewardNpcGfBuffRate;
  RequestCountBuffRate = req->requestCountBuffRate;
  // Local time is for display alone; the comparisons below stay in UTC.
  SetStartTimeText(StartTime.ToLocalTime().ToString("HH:mm"));
  SetEndTimeText(EndTime.ToLocalTime().ToString("HH:mm"));
  // Presentation only, on the server-corrected clock: the server decides what a hot time buffs.
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  // The start is inclusive and the end exclusive. For a window from 10:00 to 11:00 the event is on
  // at exactly 10:00 and off at exactly 11:00, where the ended branch below takes over.
  SetEnableEvent(StartTime <= now && now < EndTime);
  if (EnableEvent()) {
    EventTimer.InitTimer(SecondsUntil(EndTime, now), [this] { OnEndEvent(); });
    return;
  }
  if (EndTime <= now) {
    // An ended hot time is no event: starting and ending it at once would ask the server for
    // the same hot time again, without end.
    QmUtil::Fabric_Exception("[CDRequest.SetOrvikEvent] startTime timeError",
                             rt::Format("remainSeconds <= 0 error => req.startTime : {0}, StartTime: {1}, "
                                        "QmTimeSystem.UtcNow : {2}",
                                        {req->startTime, StartTime.ToString(), now.ToString()}),
                             0);
    // The same timer may still hold a start or end callback from an earlier hot time, so it is
    // dropped before the time is zeroed.
    EventTimer.OnCompleteCallback = nullptr;
    EventTimer.SetRealRemainTime(0);
    return;
  }
  EventTimer.InitTimer(SecondsUntil(StartTime, now), [this] { OnStartEvent(); });
}

// The hot time began or ended: the shown board and details show it, its tooltip closes.
void CDRequest::RefreshWindows() {
  RefreshBoard();
  QmUiServices::CloseWindow(eQmWindowType::Request_HotTime_Tooltip);
}

void CDRequest::RequestSettled() {
  m_RequestSettled.Raise();
  QmUiServices::CloseWindow(eQmWindowType::Request_Info);
}

void CDRequest::OnStartEvent() {
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  // The flag is updated before the windows refresh, because whatever redraws then reads the event
  // through EnableEvent.
  SetEnableEvent(StartTime <= now && now < EndTime);
  RefreshWindows();
  FieldBalloonsSeam().Get().SettingHottimeEventBalloon(FieldWorldSeam().Get().IsEditMode());
  // EventTimer is reused: the countdown that led to the start now leads to the end, so one hot
  // time has a single pending step.
  EventTimer.InitTimer(SecondsUntil(EndTime, now), [this] { OnEndEvent(); });
}

// The flag and windows are settled and the balloon removed before the next hot time is requested,
// so the answer meets a board that already shows no event.
void CDRequest::OnEndEvent() {
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  SetEnableEvent(StartTime <= now && now < EndTime);
  RefreshWindows();
  FieldBalloonsSeam().Get().RemoveBalloon(Quenmar::GameData::Ref_BalloonIconType::HOTTIMEEVENT);
  TradeRequestsSeam().Get().GetRequestBoardHotTime();
}

// ---- Board object ----

void CDRequest::SetRequestBoardObject(rt::Ref<rt::Object> object) {
  // The figures belonged to the previous board object, so they are discarded with it;
  // SetAnimStateBoardObject does nothing until a new set exists.
  requestBoardObject_ = std::move(object);
  boardAnimObject_.reset();
}

void CDRequest::CheckChangeAnimObject(rt::Object* placementObject) {
  if (IsBeginModeObject(placementObject, "Request")) ChangeAnimObject();
}

// Fills one slot and advances the caller's count, returning true when that was the last one.
// Starting from count 2, idx 4 uses slot 4 and count becomes 3; from count 5, idx -1 uses slot 5,
// count becomes 6 and the result is true. An idx outside 0 to 5 falls back to count. A further
// call on a full board returns false again, so callers stop at the first true.
bool CDRequest::SetAnimStateBoardObject(const std::string& animation, int& count, int idx) {
  if (!boardAnimObject_ || count >= MaxBoardCount) return false;
  const int slot = idx != -1 && idx >= 0 && idx < MaxBoardCount ? idx : count;
  rt::Object* target = (*boardAnimObject_)[static_cast<size_t>(slot)].Get();
  // A slot without an object plays nothing but still counts as used, which keeps later requests in
  // their own slots.
  if (target != nullptr)
    FieldWorldSeam().Get().PlaySlotAnimation(target, animation);
  ++count;
  return count > MaxBoardCount - 1;
}

// ---- Tooltip ----

CDRequestEventTooltip* CDRequestEventTooltip::Get() { return QmContextSingleton<CDRequestEventTooltip>::Get(); }

// Sets present but empty strings, not absent values, so text from an earlier opening does not
// linger.
void CDRequestEventTooltip::InitTooltipData() {
  SetEventString1(std::string());
  SetEventString2(std::string());
  SetEventString3(std::string());
  SetEventString4(std::string());
  SetEventString5(std::string());
}

namespace QmUtil {

// Rounds down, then holds the result at 1 or more: 10 at a rate of 1.25 is 12.5 and gives 12,
// while 3 at 0.25 is 0.75 and gives 1 instead of 0. The minimum applies only while the count buff
// is active.
int32_t CheckRequestItemValue(int32_t RequestItemValue) {
  const CDRequest* request = CDRequest::Get();
  if (request == nullptr || !request->IsEventRequestCountBuff()) return RequestItemValue;
  const float scaled = static_cast<float>(RequestItemValue) * request->RequestCountBuffRate;
  return std::max(1, QmUtil::CheckedToInt32(std::floor(scaled), RequestItemValue, "CheckRequestItemValue"));
}

}  // namespace QmUtil
