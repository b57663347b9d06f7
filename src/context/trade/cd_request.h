#pragma once
// The request board: the player's own requests, the requests of friends and plaza players this
// player may fulfil, the NPC requests, the plaza profiles, the hot-time event that buffs the
// board for a time window, and the board object placed in the home whose six slots show which
// requests can be fulfilled now. All lasting request state is the server's: a list in a
// response replaces its map here. Blocks and limits here are presentation only; the server
// decides every request call.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/social/cd_friend.h"
#include "context/timer/cd_timer.h"
#include "context/commerce/qm_trade_ports.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/date_time.h"
#include "runtime/base/ordered_map.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct UserPlayerRequest;
struct UserNpcRequest;
struct RequestBoardHotTime;
struct UserBriefProfile;
struct QmDBRequest;
struct QmFriendInfo;
struct QmDBRequestItem;
namespace Quenmar::GameData {
class DBC_RequestData;
}

enum class eRequestPlaceType : int32_t { Room = 0, Square = 1, Max = 2 };
enum class eRequestType : int32_t { None = 0, Me = 1, Friend = 2, Npc = 3, Max = 4 };
enum class eOtherRequestState : int32_t { None = 0, Wait = 1, Normal = 2, AlreadyDone = 3, Max = 4 };

// One request; its countdown is the request's waiting time.
class CDRequestItem : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDRequestItem);
  using _IsWaitEndTime = std::function<void()>;

  CDRequestItem();
  // A player request of another player (friend or plaza) or of the player (info none).
  CDRequestItem(std::shared_ptr<UserPlayerRequest> request, eRequestType type, eRequestPlaceType place,
                OrvikFriendInfoPtr info);
  explicit CDRequestItem(std::shared_ptr<UserNpcRequest> request);
  // An offline request; it keeps its stored wait end.
  explicit CDRequestItem(const QmDBRequestItem& record);

  std::shared_ptr<UserPlayerRequest> UserRequest;
  std::shared_ptr<UserNpcRequest> NpcRequest;
  OrvikFriendInfoPtr orvikFriendInfo;
  const Quenmar::GameData::DBC_RequestData* NpcRequestData = nullptr;
  eRequestPlaceType RequestPlaceType = eRequestPlaceType::Room;
  int32_t m_ItemId = 0;
  int32_t m_ItemCount = 0;
  int64_t m_RewardValue = 0;
  int64_t m_CommissionValue = 0;
  int32_t m_RequestDataId = 0;
  eRequestType RequestType = eRequestType::None;
  eOtherRequestState RequestState = eOtherRequestState::None;
  std::string UserId;
  int64_t UniqueKey = 0;
  rt::DateTime WaitEndTime;
  // The requester of a local-mode friend item.
  std::shared_ptr<QmFriendInfo> friendInfo;
  _IsWaitEndTime IsWaitEndTimeFunc;
  float WaitGapValue = -1;

  int32_t ItemId() const;
  int32_t ItemCount() const;
  int32_t RequestDataId() const;
  // Gold is 64-bit throughout: count x unit price and the fee never wrap.
  int64_t RewardValue() const;
  int64_t CommissionValue() const;
  std::string NickName() const;
  float WaitEndTimeProgressValue() const;
  // The request id of a player request ("" without one).
  std::string RequestId() const;

  static eOtherRequestState GetRequestState(int32_t state);
  void SetFuncWaitEndTime(_IsWaitEndTime func) { IsWaitEndTimeFunc = std::move(func); }
  void FuncWaitEndTime();
  void RemoveTimer();
  void OnCompleteTimer() override;
  // A waiting request whose end has passed on the server clock opens.
  void CheckWaitTime();
  void SetWaitEndTime();

 private:
  void StartWait(int64_t modTime, bool isNpc);
};

using CDRequestItemPtr = std::shared_ptr<CDRequestItem>;

class CDRequest : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDRequest);
  static CDRequest* Get();
  CDRequest();
  static constexpr int MaxBoardCount = 6;

  QM_BINDABLE(PropertyBool, bool, IsSquareFieldType)
  QM_BINDABLE(PropertyBool, bool, IsFriendHome)
  QM_BINDABLE(PropertyInt, int32_t, CurrentFieldType, static_cast<int32_t>(FieldType::Dovrel))
  QM_BINDABLE(PropertyBool, bool, EnableEvent)
  QM_BINDABLE(PropertyString, std::optional<std::string>, StartTimeText)
  QM_BINDABLE(PropertyString, std::optional<std::string>, EndTimeText)

  // In the order the server listed them (the board's slots follow it).
  std::optional<rt::OrderedMap<std::string, CDRequestItemPtr>> OrvikMyRequests;
  std::optional<rt::OrderedMap<std::string, CDRequestItemPtr>> OrvikFriendRequests;
  std::optional<rt::OrderedMap<int64_t, CDRequestItemPtr>> OrvikNpcRequests;
  std::map<std::string, std::shared_ptr<UserBriefProfile>> OrvikSquareUserInfos;

  CDCompleteCallbackTimer EventTimer;
  rt::DateTime StartTime;
  rt::DateTime EndTime;
  float CoolTimeBuffRate = 1;
  float RewardGoldBuffRate = 1;
  float RewardExpBuffRate = 1;
  float RewardNpcGfBuffRate = 1;
  float RequestCountBuffRate = 1;

  bool IsEventCoolTimeBuff() const { return EnableEvent() && CoolTimeBuffRate != 1.0f; }
  bool IsEventRewardGoldBuff() const { return EnableEvent() && RewardGoldBuffRate != 1.0f; }
  bool IsEventRewardExpBuff() const { return EnableEvent() && RewardExpBuffRate != 1.0f; }
  bool IsEventRewardNpcGFBuff() const { return EnableEvent() && RewardNpcGfBuffRate != 1.0f; }
  bool IsEventRequestCountBuff() const { return EnableEvent() && RequestCountBuffRate != 1.0f; }
  float EventRemainTime() const;
  float EventTotalTime() const;

  // Server lists. A present list replaces its map; an absent one leaves it.
  using PlayerRequests = proto::List<proto::Obj<UserPlayerRequest>>;
  using NpcRequests = proto::List<proto::Obj<UserNpcRequest>>;
  void SetOrvikMyRequests(const PlayerRequests& myRequests, const PlayerRequests& friendRequests,
                          const NpcRequests& npcRequests);
  CDRequestItemPtr AddOrvikMyRequest(std::shared_ptr<UserPlayerRequest> request);
  CDRequestItemPtr AddOrvikFriendRequest(std::shared_ptr<UserPlayerRequest> request, eRequestPlaceType place);
  CDRequestItemPtr AddOrvikNpcRequest(std::shared_ptr<UserNpcRequest> request);
  void SetOrvikSquareRequests(const proto::Map<std::string, proto::Obj<UserBriefProfile>>& squareUserInfos,
                              const PlayerRequests& squareRequests);
  OrvikFriendInfoPtr GetSquareUserInfo(const std::string& playerId) const;
  bool RemoveOrvikMyRequest(const std::string& userRequestId);
  bool RemoveOrvikFriendRequest(const std::string& userRequestId);
  bool RemoveOrvikNpcRequest(int64_t npcRequestId);
  std::vector<std::string> RemoveOrvikFriendRequestByPlayerId(const std::string& playerId);
  std::vector<CDRequestItemPtr> GetSquareRequests() const;
  void GetSquareRequests(const std::vector<CDRequestItemPtr>& squareRequests);
  bool IsPossibleRequestSignUp() const;
  bool IsPossibleGiveUpRequest() const;
  void SetSkinByFieldType();

  // The hot time. One that has already ended is held as no event and not asked for again.
  void SetOrvikEvent(const RequestBoardHotTime* req);
  void OnStartEvent();
  void OnEndEvent();
  // The board's requests changed: the shown board rebuilds its list keeping its scroll, then the
  // shown details show their request again.
  void RefreshBoard() { m_BoardChanged.Raise(); }
  rt::Sink<void()> OnBoardChanged() { return m_BoardChanged.GetSink(); }
  // The lists came from the server: the shown board lists them from the top and, when it was
  // opened to ask for a wanted item, opens the item choice.
  void ListsFetched() { m_ListsFetched.Raise(); }
  rt::Sink<void()> OnListsFetched() { return m_ListsFetched.GetSink(); }
  // The lists were replaced by the player's step: giving up everything lists them from the top,
  // a replace keeps the scroll.
  void ListsReplaced(bool keepScroll) { m_ListsReplaced.Raise(keepScroll); }
  rt::Sink<void(bool)> OnListsReplaced() { return m_ListsReplaced.GetSink(); }
  // A request left the board or changed by the player's step (a give-up, a cancel, one gone in
  // the meantime): the shown board redraws its rows keeping the scroll, then the details close.
  void RequestSettled();
  rt::Sink<void()> OnRequestSettled() { return m_RequestSettled.GetSink(); }

  // Offline mode: the board's requests by type and unique key, and the next list refresh.
  using LocalItems = rt::OrderedMap<int64_t, CDRequestItemPtr>;
  std::map<eRequestType, LocalItems> RequestItems;
  CDUpdateTimer UpdateTimer;
  rt::DateTime UpdateTime() const { return updateTime_; }
  void SetUpdateTime(rt::DateTime value);
  // Friend id -> the friend's info; a friend item is kept only when its requester is in it.
  using FriendInfoDict = std::map<std::string, std::shared_ptr<QmFriendInfo>>;
  // Own and NPC requests, and friends' requests of the friends the map holds.
  void SetByDB(const QmDBRequest* dbRequest, const FriendInfoDict* friendInfos = nullptr);
  void SetRequestItems(const QmDBRequest& dbRequest, const FriendInfoDict* friendInfos);
  void AddRequestItem(CDRequestItemPtr item);
  // Types 1 and 2 as player items, 3 as an NPC item; other types add nothing.
  void AddNewRequestItem(const QmDBRequestItem& record, std::shared_ptr<QmFriendInfo> friendInfo = nullptr);
  bool RemoveRequestItem(eRequestType type, int64_t uniqueKey);
  bool PassWaitTimeRequest(eRequestType type, int64_t uniqueKey);
  std::map<eRequestType, LocalItems>& GetRequestItems();
  bool CheckIsUpdateNow() const;

  // The board object.
  rt::Ref<rt::Object> RequestBoardObject() const { return requestBoardObject_; }
  void SetRequestBoardObject(rt::Ref<rt::Object> object);
  const std::optional<std::array<rt::Ref<rt::Object>, MaxBoardCount>>& BoardAnimObject() const {
    return boardAnimObject_;
  }
  // Sets the board's figures; on a visit they show the visited home's requests (the body stands
  // above the visit: visit/cd_request_board_anim.cpp).
  void ChangeAnimObject();
  void CheckChangeAnimObject(rt::Object* placementObject);
  bool SetAnimStateBoardObject(const std::string& animation, int& count, int idx);

 private:
  bool IsBlockedEitherWay(const std::string& playerId) const;
  void RefreshWindows();
  rt::Signal<void()> m_BoardChanged;
  rt::Signal<void()> m_ListsFetched;
  rt::Signal<void(bool)> m_ListsReplaced;
  rt::Signal<void()> m_RequestSettled;
  rt::Ref<rt::Object> requestBoardObject_;
  rt::DateTime updateTime_;
  std::optional<std::array<rt::Ref<rt::Object>, MaxBoardCount>> boardAnimObject_;
};

class CDRequestEventTooltip : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDRequestEventTooltip);
  static CDRequestEventTooltip* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, EventString1)
  QM_BINDABLE(PropertyString, std::optional<std::string>, EventString2)
  QM_BINDABLE(PropertyString, std::optional<std::string>, EventString3)
  QM_BINDABLE(PropertyString, std::optional<std::string>, EventString4)
  QM_BINDABLE(PropertyString, std::optional<std::string>, EventString5)
  void InitTooltipData();
};

namespace QmUtil {
// A request's item count under the board's request-count event (at least 1); unchanged without
// the event.
int32_t CheckRequestItemValue(int32_t RequestItemValue);
}  // namespace QmUtil
