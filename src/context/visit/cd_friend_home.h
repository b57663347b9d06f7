#pragma once
// The home being visited: the host's profile, look, home, level, market sales and open
// requests. Every visit replaces all of the previous host's data; the player's own state stays
// untouched.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/social/cd_friend.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

class CDProfile;
class CDLevelInfo;
class CDHome;
class CDChar;
class CDMarket;
class CDRequestItem;
enum class eRequestType : int32_t;
struct QmDBProfile;
struct UserVisitHistoryEx;
struct QmDBChar;
struct QmDBHome;
struct QmDBLevelInfo;
struct QmDBMarket;
struct QmDBRequestItem;
struct UserMarketSale;
struct UserPlayerRequest;
struct VisitToOtherHomeRes;

// One open request of the host, with the friend entry it belongs to.
struct QmVisitRequest {
  proto::Obj<UserPlayerRequest> record;
  OrvikFriendInfoPtr owner;
};

class CDFriendHome : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDFriendHome);
  CDFriendHome();
  std::shared_ptr<CDProfile> Profile;
  std::shared_ptr<CDChar> Char;
  std::shared_ptr<CDHome> Home;
  std::shared_ptr<CDLevelInfo> LevelInfo;
  // Filled only by the local offline mode.
  std::shared_ptr<CDMarket> Market;
  std::vector<proto::Obj<UserMarketSale>> OrvikFriendSales;
  int32_t SignUpMaxSlotCount = 0;
  std::map<std::string, QmVisitRequest> OrvikFriendRequests;
  // Local offline mode only: the visited friend.
  std::shared_ptr<QmFriendInfo> VisitFriendInfo;
  // Local offline mode only: the host's requests, under the friend type, by unique key.
  std::map<eRequestType, std::map<int64_t, std::shared_ptr<CDRequestItem>>> FriendRequests;

  void SetByDB(const VisitToOtherHomeRes& res);
  void SetOrvikFriendSales(const proto::List<proto::Obj<UserMarketSale>>& sales, int32_t marketExpandId);
  // Replaces the host's requests; a visit without a request list leaves none.
  void SetOrvikFriendRequest(const std::string& playerId, const proto::List<proto::Obj<UserPlayerRequest>>& requests);

  std::string Friend_UserId() const;
  bool IsFriend() const;
  bool IsExistSale() const;
  int32_t GetEmptyMyMarketSlot() const;
  void UpdateBuySale(const proto::Obj<UserMarketSale>& sale);
  void UpdateBuySaleById(const std::string& saleId);
  bool RemoveOrvikFriendRequest(const UserPlayerRequest* request);
  bool IsRemainRequestItem() const { return !OrvikFriendRequests.empty(); }

  // Local offline mode: each part from its own record by that part's own fill.
  void SetByDB(const QmDBProfile* profile, const QmDBChar* look, const QmDBHome* home, const QmDBLevelInfo* level,
               const QmDBMarket* market);
  // Local offline mode: the visited friend and its requests, which replace the previous ones.
  void SetFriendRequest(std::shared_ptr<QmFriendInfo> info,
                        const std::map<int64_t, std::shared_ptr<QmDBRequestItem>>& records);
  bool RemoveRequestItem(int64_t uniqueKey);
};

// The bar shown while visiting: the host, its neighbours in the friend list, present and daily
// heart and food caps.
class CDVisitInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDVisitInfo);
  static CDVisitInfo* Get();
  QM_BINDABLE(PropertyBool, bool, IsFriend)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PrevUserID)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NextUserID)
  QM_BINDABLE(PropertyBool, bool, IsPrevUserHeart)
  QM_BINDABLE(PropertyBool, bool, IsNextUserHeart)
  QM_BINDABLE(PropertyBool, bool, IsPrevEatFood)
  QM_BINDABLE(PropertyBool, bool, IsNextEatFood)
  QM_BINDABLE(PropertyBool, bool, MyHeartFull)
  QM_BINDABLE(PropertyBool, bool, IsShowHeartCount)
  QM_BINDABLE(PropertyBool, bool, IsGift)
  QM_BINDABLE(PropertyBool, bool, IsGiftTag)
  QM_BINDABLE(PropertyBool, bool, IsListNone)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ListNoneMsg)
  QM_BINDABLE(PropertyInt, int32_t, TodayVisited)

  std::optional<std::vector<int64_t>> AcquireObjectUniqueKeyList;
  std::optional<std::vector<int64_t>> EatFoodUniqueKeyList;
  OrvikFriendInfoPtr VisitUserOrvik;
  // Local offline mode: the host, and the friends and visitors the bar lists.
  std::shared_ptr<QmFriendInfo> VisitUser;
  std::vector<std::shared_ptr<QmFriendInfo>> FriendInfoList;
  std::vector<std::shared_ptr<QmFriendInfo>> MyVisitorList;

  std::string UserID() const;
  // Local mode: the entries the player follows, in order.
  void SetFriendInfoList(const std::vector<std::shared_ptr<QmFriendInfo>>& infos);
  bool IsAcquireObject(int64_t objectKey) const;
  int32_t GetAcquireObjectCount() const;
  bool IsCanEatFoodObject(int64_t objectKey) const;
  void AddEatFoodObject(int64_t objectKey);
  int32_t EatFoodCount() const;

  // The visit response as the bar shows it: host, caps of today and the neighbours.
  void SetByVisit(const VisitToOtherHomeRes& res, bool isIos);
  // A heart taken from one of the host's objects.
  void AddAcquireObject(int64_t objectKey);
  void ResetDaily();

  // Told to the bar: the player ate in this home today, a page of the own home's visitors, and
  // the way home is taken (the bar folds its strip and goes back to the friend tab).
  void FoodEaten() { m_FoodEaten.Raise(); }
  rt::Sink<void()> OnFoodEaten() { return m_FoodEaten.GetSink(); }
  void VisitorsPageArrived(const std::vector<std::shared_ptr<UserVisitHistoryEx>>& page) { m_VisitorsPage.Raise(page); }
  rt::Sink<void(const std::vector<std::shared_ptr<UserVisitHistoryEx>>&)> OnVisitorsPage() {
    return m_VisitorsPage.GetSink();
  }
  void LeaveForMyRoom() { m_LeaveForMyRoom.Raise(); }
  rt::Sink<void()> OnLeaveForMyRoom() { return m_LeaveForMyRoom.GetSink(); }

 private:
  rt::Signal<void()> m_FoodEaten;
  rt::Signal<void(const std::vector<std::shared_ptr<UserVisitHistoryEx>>&)> m_VisitorsPage;
  rt::Signal<void()> m_LeaveForMyRoom;
};
