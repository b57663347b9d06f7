#pragma once
// The request board's window contexts: the details of one request (which parts and buttons
// show, the requester, the gold, the NPC's line, the buff marks), the posting of a new request
// (count and unit price with their buttons, reward, commission and total), and the item choice
// (search message, recent keywords). Gold is 64-bit; the totals shown are what the player
// confirms, the server prices the request itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/trade/cd_market.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

class CDRequestItem;
enum class eRequestType : int32_t;
struct LevelUpInfo;
struct UserDressroomItem;
struct UserPlayerRequest;
struct UserProfile;
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_RequestData;
}

// A fill the server confirmed, for the details' reward sequence: an NPC request's table row and
// whether its rewards went to the mailbox, or the player request filled. The reply's level-ups
// show at the end of the sequence, not at the reply.
struct QmRequestFill {
  eRequestType kind{};
  int32_t requestDataId = 0;
  bool sendPostReward = false;
  std::shared_ptr<UserPlayerRequest> completed;
  std::vector<std::shared_ptr<LevelUpInfo>> levelUps;
};

// A friend's request as the details show it: the row, its owner's profile and look.
struct QmRequestOwnerLook {
  std::shared_ptr<CDRequestItem> row;
  std::shared_ptr<UserProfile> profile;
  std::vector<std::shared_ptr<UserDressroomItem>> equipped;
};

class CDRequestInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDRequestInfo);
  static CDRequestInfo* Get();

  QM_BINDABLE(PropertyBool, bool, IsShowMeWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowFriendWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowFriendProfileWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowNpcWidget)
  QM_BINDABLE(PropertyBool, bool, IsShowAcceptButton)
  QM_BINDABLE(PropertyBool, bool, IsShowMeOKButton)
  QM_BINDABLE(PropertyBool, bool, IsShowMeCancelButton)
  QM_BINDABLE(PropertyBool, bool, IsShowCancelButton)
  QM_BINDABLE(PropertyBool, bool, IsShowReadyButton)
  QM_BINDABLE(PropertyBool, bool, IsEnableShareButton)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RequesterName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NpcScript)
  QM_BINDABLE(PropertyInt64, int64_t, RequestRewardGold)
  QM_BINDABLE(PropertyInt64, int64_t, MyRequestRewardGold)
  QM_BINDABLE(PropertyInt64, int64_t, MyRequestCancelGold)
  QM_BINDABLE(PropertyBool, bool, IsShowNpcBuffGold)
  QM_BINDABLE(PropertyBool, bool, IsShowNpcBuffExp)
  QM_BINDABLE(PropertyBool, bool, IsShowNpcBuffGF)
  QM_BINDABLE(PropertyBool, bool, IsShowEventRewardGoldBuff)
  QM_BINDABLE(PropertyBool, bool, IsShowEventRewardExpBuff)
  QM_BINDABLE(PropertyBool, bool, IsShowEventRewardNpcGFBuff)
  QM_BINDABLE(PropertyBool, bool, IsShowEventRequestCountBuff)

  void SetRequestInfoByUser(const CDRequestItem& item);
  void SetRequestInfoByFriend(const CDRequestItem& item);
  // The row is the request's table row as the NPC row shows it (may be none).
  void SetRequestInfoByNpc(const CDRequestItem& item, const Quenmar::GameData::DBC_RequestData* row);
  // Once per daily-reset period, on the server-corrected clock (presentation only).
  void SetShareButton(int64_t shareTime);
  void ResetBuff();
  void UpdateEventBuff(bool isNpc);
  // The board was opened through an item's get-shortcut while visiting (the board's own
  // requests, not the friend's): set by the shortcut, cleared when the board's mode ends.
  bool IsOpenRequestInFriendHome = false;

  // The details asked from below: the player's new request (shown again with the board), a
  // friend's request with its owner's look. The details are made by type and hear them for
  // their life.
  QmWindowAsk<std::shared_ptr<CDRequestItem>>& ShowOwnAsk() { return m_ShowOwn; }
  QmWindowAsk<QmRequestOwnerLook>& ShowOwnerAsk() { return m_ShowOwner; }
  // Heard by the details for their life, once made: a hidden window ends the sequence at once.
  void Filled(const QmRequestFill& fill) { m_Filled.Raise(fill); }
  rt::Sink<void(const QmRequestFill&)> OnFilled() { return m_Filled.GetSink(); }
  // The own request shown was shared on the timeline.
  void Shared() { m_Shared.Raise(); }
  rt::Sink<void()> OnShared() { return m_Shared.GetSink(); }

 private:
  bool AllowOthersActions() const;
  QmWindowAsk<std::shared_ptr<CDRequestItem>> m_ShowOwn{eQmWindowType::Request_Info};
  QmWindowAsk<QmRequestOwnerLook> m_ShowOwner{eQmWindowType::Request_Info};
  rt::Signal<void(const QmRequestFill&)> m_Filled;
  rt::Signal<void()> m_Shared;
};

class CDRequestReady : public CDTradeReady {
 public:
  RT_DESCRIBED_VIRTUAL(CDRequestReady);
  static CDRequestReady* Get();

  const Quenmar::GameData::DBC_ItemData* ItemData = nullptr;
  QM_BINDABLE(PropertyInt64, int64_t, CommissionValue)
  QM_BINDABLE(PropertyInt64, int64_t, AllPriceValue)
  QM_BINDABLE(PropertyBool, bool, IsEnableRequestButton)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, RecentRequestPrice)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RecentRequestPriceText)

  void UpdatePriceInfo();
  // The posting commission of `count` pieces at `price` over the sell price: rounded up, never
  // below 0 (a price under the sell price owes none).
  static int64_t Commission(int32_t count, int32_t price, int32_t sellPrice, float rate);
};

class CDRequestSelect : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDRequestSelect);
  static CDRequestSelect* Get();
  static constexpr int MAX_KEYWORD_COUNT = 6;

  QM_BINDABLE(PropertyBool, bool, IsShowSearchInfo)
  QM_BINDABLE(PropertyBool, bool, IsSearchResult)
  QM_BINDABLE(PropertyBool, bool, IsShowKeywordWidget)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SeachInfoMessage)
  std::optional<std::vector<std::string>> RequestKeywordList = std::vector<std::string>();

  bool AddKeyword(const std::string& keyword);
  void SetSearchInfo(eSearchInfoState state);
};
