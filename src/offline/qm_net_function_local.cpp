/*
 * Serves the local mode's user data and the money, market, crafting, zone and chance rules around
 * it. Reads hand out refreshed clones of stored users, so a change lasts once SetUserInfo or
 * SaveUserInfo stores the clone again; the follower and block calls follow that read, change,
 * store path. The market searches walk the stored users directly. All of them share one store
 * pointer, which has to be set first: without it lookups fail and searches find nothing. The
 * pricing and payment rules work on the records passed in.
 */
#include "offline/qm_net_function_local.h"

#include <cstdint>
#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/qm_reset_stage.h"
#include "foundation/util/qm_checked_number.h"
#include "gamedata/items/crafting_rules.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/open_tables.h"
#include "gamedata/world/zone_list.h"
#include "network/qm_net_random.h"
#include "network/qm_network_etc_data.h"
#include "network/qm_server_constants.h"
#include "offline/qm_db_affinity.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_player_view.h"
#include "offline/qm_local_profile_images.h"
#include "offline/qm_local_user_store.h"
#include "runtime/base/format.h"
#include "runtime/base/global_reset.h"

using namespace Quenmar::GameData;
using Quenmar::Network::QmNetRandom;

namespace {
// Returned by reference so that the setter and the reset can assign it. It is null until a store
// is set.
QmLocalUserStore*& Store() {
  static QmLocalUserStore* store = nullptr;
  return store;
}

// The cash a price in another currency is worth: rounded up, single precision.
int64_t CashWorth(int64_t value, float rate) {
  if (!(rate > 0)) return 0;  // a rate of 0 would divide by zero: the currency has no cash worth
  // Rounding up charges a started unit in full: 1001 at a rate of 100 gives 11, not 10.
  return QmUtil::CheckedToInt64(std::ceil(static_cast<float>(value) / rate), 0, "zone pass cash");
}
}  // namespace

// Keeps the bare pointer, so the store must outlive its use here or be replaced by null first.
void QmNetFunction::SetLocalUserStore(QmLocalUserStore* store) { Store() = store; }
// The store handed over belongs to its owner (the flow's file store), which tests make afresh.
RT_GLOBAL_RESET(kQmResetStageOffline, "QmNetFunction::SetLocalUserStore", [] { Store() = nullptr; })
QmLocalUserStore* QmNetFunction::LocalUserStore() { return Store(); }

// Null stands for a user not found. The list of names is ignored.
std::shared_ptr<QmDBUser> QmNetFunction::GetUserInfo(const std::string& userid, bool IsMyUserData,
                                                     const std::vector<std::string>&) {
  std::shared_ptr<QmDBUser> user;
  return GetUserInfo(userid, user, IsMyUserData) ? user : nullptr;
}

// On false dbUser is left as it was. The refresh runs on the clone, so the stored record keeps its
// old values until the clone is saved.
bool QmNetFunction::GetUserInfo(const std::string& userid, std::shared_ptr<QmDBUser>& dbUser, bool IsMyUserData) {
  const QmDBUser* stored = Store() ? Store()->Find(userid) : nullptr;
  if (!stored) return false;
  dbUser = stored->Clone();
  dbUser->UpdateUserInfo(eQmDBUpdate::All, IsMyUserData);
  return true;
}

bool QmNetFunction::RegisterUserInfo(const std::string& userid, const QmDBUser& dbUser) {
  return Store() && Store()->Register(userid, dbUser);
}

void QmNetFunction::SetUserInfo(const std::string& userid, QmDBUser& dbUser, bool IsMyUserData) {
  // An id that was never registered is skipped silently, before dbUser is touched.
  if (!Store() || !Store()->Find(userid)) return;
  dbUser.UpdateUserInfo(eQmDBUpdate::All, IsMyUserData);
  // This empties the change log of the caller's own object, not just of the stored copy, so a
  // reply that reports the changes has to take them before saving.
  dbUser.ClearModifiedInfo();
  Store()->Store(userid, dbUser);
}

// The id comes from the profile; a user without one is returned unsaved.
QmDBUser& QmNetFunction::SaveUserInfo(QmDBUser& dbUser, bool IsMyUserData, const std::vector<std::string>&) {
  if (dbUser.Profile) SetUserInfo(dbUser.Profile->UserID, dbUser, IsMyUserData);
  return dbUser;
}

namespace {
// Another user's refreshed copy (not own data) changed by `change` and stored back.
template <class F>
bool ChangeOtherUser(const std::string& userid, F&& change) {
  std::shared_ptr<QmDBUser> other;
  // Profile and Friend are checked here once, so the callbacks below use them without a test.
  if (!QmNetFunction::GetUserInfo(userid, other, false) || !other->Profile || !other->Friend) return false;
  // A callback that returns false drops the clone, and the store stays as it was.
  if (!change(*other)) return false;
  QmNetFunction::SaveUserInfo(*other, false);
  return true;
}
}  // namespace

bool QmNetFunction::AddFriendFollowers(const std::string& FriendId) {
  return ChangeOtherUser(FriendId, [](QmDBUser& other) {
    other.Profile->AddFollowers();
    return true;
  });
}

bool QmNetFunction::SubFriendFollowers(const std::string& FriendId) {
  return ChangeOtherUser(FriendId, [](QmDBUser& other) {
    other.Profile->SubFollowers();
    return true;
  });
}

// Changes the record of FriendId, the one being blocked; the record of UserId is left to the
// caller. IsRemoveFollowing reports whether the blocked user had UserId as a friend.
bool QmNetFunction::SetBlockFriend(const std::string& UserId, const std::string& FriendId, bool IsRemoveFollower,
                                   bool& IsRemoveFollowing) {
  // Set before the lookup, so it is also defined when the friend is not found.
  IsRemoveFollowing = false;
  return ChangeOtherUser(FriendId, [&](QmDBUser& other) {
    other.Friend->AddBlockMeFriend(UserId);
    other.Friend->RemoveFavoriteFriend(UserId);
    if (IsRemoveFollower) other.Profile->SubFollowers();
    // The following count drops only if an entry was really removed, which keeps the count in line
    // with the list.
    IsRemoveFollowing = other.Friend->RemoveFriend(UserId);
    if (IsRemoveFollowing) other.Profile->SubFollowing();
    return true;
  });
}

bool QmNetFunction::ReleaseBlockFriend(const std::string& UserId, const std::string& FriendId) {
  // The result of the removal decides whether the record is stored again.
  return ChangeOtherUser(FriendId, [&](QmDBUser& other) { return other.Friend->RemoveBlockMeFriend(UserId); });
}

int32_t QmNetFunction::GetSignMarketItemCount(const std::string& UserId, int32_t ItemId) {
  if (!Store()) return 0;
  int32_t count = 0;
  for (const auto& [id, user] : Store()->All()) {
    // The asking user's own offers are left out, judged by the profile's UserID and not by the
    // store's key.
    if (!user || !user->Profile || user->Profile->UserID == UserId || !user->Market) continue;
    count += user->Market->GetMarketItemCount(ItemId);
  }
  return count;
}

bool QmNetFunction::SearchSignMarketItem(const std::string& UserId, int32_t ItemId,
                                         std::shared_ptr<MarketItemMap>& MarketItems,
                                         std::shared_ptr<MarketProfileMap>& MarketItemUserProfiles) {
  // Maps passed in are kept and added to, so a unique key already in them makes the search return
  // false. Entries added before that point remain.
  if (!MarketItems) MarketItems = std::make_shared<MarketItemMap>();
  if (!MarketItemUserProfiles) MarketItemUserProfiles = std::make_shared<MarketProfileMap>();
  std::vector<std::shared_ptr<QmDBMarketItem>> offers;
  if (Store()) {
    for (const auto& [id, user] : Store()->All()) {
      if (!user || !user->Profile || user->Profile->UserID == UserId || !user->Market) continue;
      for (const auto& sale : user->Market->GetMarketItems(ItemId)) {
        // Copies: what the caller does with them never reaches the stored users.
        if (!MarketItemUserProfiles->try_emplace(sale->UniqueKey, user->Profile->Clone()).second) return false;
        offers.push_back(std::make_shared<QmDBMarketItem>(*sale));
      }
    }
  }
  // Cheapest per unit first, then the smaller amount, then the earlier sign-up. Offers of 5 each
  // for 1, 3 each for 9 and 3 each for 2 come out as the 2, the 9, the 1. Full ties keep the
  // store's user order.
  std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) {
    if (a->RewardUnitValue != b->RewardUnitValue) return a->RewardUnitValue < b->RewardUnitValue;
    if (a->ItemCount != b->ItemCount) return a->ItemCount < b->ItemCount;
    return a->SignUpTime < b->SignUpTime;
  });
  for (const auto& offer : offers)
    if (!MarketItems->try_emplace(offer->UniqueKey, offer).second) return false;
  return true;
}

int32_t QmNetFunction::GetCraftingPrice(const DBC_CraftingData* dbcCraftingData, int32_t makeCount) {
  // A missing recipe costs 0, so callers must check the recipe themselves before charging.
  if (!dbcCraftingData) return 0;
  const QmServerConstants* k = QmServerConstants::Get();
  return QmCraftingRules::Price(*dbcCraftingData, makeCount, k->CRAFTING_PRICE_MULTIVALUE_COUNT(),
                                k->CRAFTING_PRICE_MULTIVALUE_RATE());
}

// Adds up the zone's fixed price and the price of the required items still missing, then works out
// the cash that would cover both. currentItemCounts holds one count per required item, in the same
// order.
bool QmNetFunction::CalculateZoneOpenPayInfo(const DBC_ZoneList& dbcZoneList, const std::vector<int32_t>& currentItemCounts,
                                             QmNetZoneOpenPayInfo& payInfo) {
  payInfo = {};
  const auto& types = dbcZoneList.BuyPriceTypeArray;
  const auto& values = dbcZoneList.BuyPriceValueArray;
  for (size_t i = 0; i < types.size() && i < values.size(); ++i) {
    if (values[i] < 1) continue;
    switch (types[i]) {
      case Ref_PriceType::GOLD: payInfo.GoldValue += values[i]; break;
      case Ref_PriceType::CASH: payInfo.CashValue += values[i]; break;
      case Ref_PriceType::HEART: payInfo.HeartValue += values[i]; break;
      default: break;
    }
  }
  const auto& itemIds = dbcZoneList.ReqItemIdArray;
  const auto& itemValues = dbcZoneList.ReqItemValueArray;
  // On this return payInfo holds the fixed price alone, with the item and pass values still at
  // their defaults.
  if (currentItemCounts.size() != itemIds.size()) return false;
  bool rowsFound = true;
  // Summed in 64 bits because the results go into 32-bit fields, which are range-checked after the
  // loop.
  int64_t itemCash = 0, itemHeart = 0;
  for (size_t i = 0; i < itemIds.size() && i < itemValues.size(); ++i) {
    const DBC_ItemData* item = DBC_ItemData::GetData(itemIds[i], false);
    if (!item) {
      // An unknown item turns the result false, but the remaining items are still priced.
      rowsFound = false;
      continue;
    }
    // With 10 required, 4 owned and a unit price of 50, 6 are missing and cost 300. A surplus
    // gives a negative number and is skipped, so it never lowers the price.
    const int64_t missing = std::max<int64_t>(0, itemValues[i]) - currentItemCounts[i];
    if (missing <= 0) continue;
    const int64_t price = missing * item->BuyPriceValue();
    switch (item->BuyPriceType) {
      case Ref_PriceType::GOLD: payInfo.ItemGoldValue += price; break;
      case Ref_PriceType::CASH: itemCash += price; break;
      case Ref_PriceType::HEART: itemHeart += price; break;
      default: break;
    }
  }
  payInfo.ItemCashValue = QmUtil::CheckedToInt32(static_cast<double>(itemCash), INT32_MAX, "zone item cash");
  payInfo.ItemHeartValue = QmUtil::CheckedToInt32(static_cast<double>(itemHeart), INT32_MAX, "zone item hearts");
  const QmServerConstants* k = QmServerConstants::Get();
  // Fixed and item gold are joined before the rounding: 100 and 100 at a rate of 200 cost 1 cash,
  // where rounding each would make 2.
  const int64_t goldCash = CashWorth(payInfo.ItemGoldValue + payInfo.GoldValue, k->GOLD_CASH_EXCHANGE_RATE());
  // Widened first, so that two large 32-bit heart amounts cannot overflow when added.
  const int64_t heartCash = CashWorth(int64_t{payInfo.HeartValue} + payInfo.ItemHeartValue, k->HEART_CASH_EXCHANGE_RATE());
  const int64_t sum = goldCash + heartCash + payInfo.CashValue + payInfo.ItemCashValue;
  // The rate is a percentage: a sum of 250 at a rate of 90 gives 22500, and the division by 100
  // below makes it 225.
  const int64_t rated = int64_t{k->ZONE_OPEN_CASH_RATE()} * sum;
  // A price past 32 bits is one nobody can pay, never a free one.
  payInfo.PassCashValue =
      QmUtil::CheckedToInt32(std::ceil(static_cast<float>(rated) / 100.0f), INT32_MAX, "zone pass cash");
  return rowsFound;
}

// Draws one index by weight, or -1 when the draw falls past all the rates. Rates of 30 and 20 out
// of 100 give -1 for a draw of 70.
int QmNetFunction::SelectChance(const std::vector<int32_t>& rateArray, int32_t maxRate, bool normalize) {
  std::vector<int64_t> rates(rateArray.begin(), rateArray.end());
  int64_t total = 0;
  for (int64_t rate : rates) total += rate;
  // Rates are only ever scaled down; a total below maxRate keeps its chance of drawing nothing.
  if (total > maxRate && normalize && !rates.empty()) {
    int64_t sum = 0;
    for (int64_t& rate : rates) {
      rate = rate * maxRate / total;
      sum += rate;
    }
    // Integer division loses a remainder, which the first entry receives: three rates of 50 scaled
    // to 100 become 33 each, and the first is raised to 34.
    rates.front() += maxRate - sum;
  }
  const int32_t r = QmNetRandom::CreateRandomNumber(0, maxRate);
  int64_t running = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    running += rates[i];
    // With 34, 33 and 33 a draw of 33 picks index 0 and a draw of 34 picks index 1. An entry with
    // rate 0 is never picked, since it does not move the running sum.
    if (r < running) return static_cast<int>(i);
  }
  return -1;
}

namespace {
// Shared by both FindMinMax overloads. A null or empty list returns false and leaves min and max
// alone.
template <class T>
bool MinMax(const std::vector<T>* values, T& min, T& max) {
  if (!values || values->empty()) return false;
  T low = std::numeric_limits<T>::max();
  T high = std::numeric_limits<T>::min();
  bool lowMoved = false, highMoved = false;
  for (T v : *values) {
    if (v < low) {
      low = v;
      lowMoved = true;
    }
    if (v > high) {
      high = v;
      highMoved = true;
    }
  }
  min = low;
  max = high;
  // True needs both bounds to have moved from their starting limits.
  return lowMoved && highMoved;
}
}  // namespace

bool QmNetFunction::FindMinMax(const std::vector<int32_t>* values, int32_t& min, int32_t& max) {
  return MinMax(values, min, max);
}
bool QmNetFunction::FindMinMax(const std::vector<int64_t>* values, int64_t& min, int64_t& max) {
  return MinMax(values, min, max);
}

bool QmNetFunction::IsRangeNpcGF(int32_t NpcId, int32_t NpcGFMinLv, int32_t NpcGFMaxLv) {
  const int32_t level = QmLocalPlayerView::Get().NpcGFLevel(NpcId);
  // Both bounds are inclusive and 0 leaves a side open: 3 and 0 accept every level from 3 up.
  return (NpcGFMinLv == 0 || level >= NpcGFMinLv) && (NpcGFMaxLv == 0 || level <= NpcGFMaxLv);
}

// All conditions have to hold, so the first one that fails ends the check. Empty lists pass.
bool QmNetFunction::IsCheckOpenCondition(QmDBUser& dbUser, const std::vector<int32_t>& openDataIDs,
                                         const std::vector<int32_t>& openValues) {
  for (size_t i = 0; i < openDataIDs.size() && i < openValues.size(); ++i) {
    const DBC_OpenData* row = DBC_OpenData::GetData(openDataIDs[i], false);
    // An id without a table row sets no condition.
    if (!row) continue;
    const int32_t value = openValues[i];
    bool holds = false;
    switch (row->OpenType()) {
      case Ref_OpenType::USERLEVEL:
        holds = dbUser.LevelInfo && dbUser.LevelInfo->UserLevel >= value;
        break;
      case Ref_OpenType::HAVEROOM:
        // Counts the home's field entries against the value.
        holds = dbUser.Home && static_cast<int64_t>(dbUser.Home->FieldDic.size()) >= value;
        break;
      case Ref_OpenType::HAVEITEM:
        holds = dbUser.GetItemCurrentCount(row->ItemId(), false) >= value;
        break;
      case Ref_OpenType::HAVEITEMGRADE:
        holds = dbUser.Home && dbUser.Home->IsCheckPlacementObject(row->ItemGroupId(), value);
        break;
      case Ref_OpenType::ZONEOPEN:
        // The zone comes from the row, and the paired value is not used.
        holds = dbUser.Home && dbUser.Home->IsCheckZoneOpen(row->ZoneId());
        break;
      case Ref_OpenType::TOTALDECO:
        holds = dbUser.Profile && dbUser.Profile->PlusDecoPoint >= value;
        break;
      case Ref_OpenType::NPCGFLEVEL:
        holds = dbUser.GFInfo && dbUser.GFInfo->GetGFLevelByNPCId(row->NpcId()) >= value;
        break;
      default:
        holds = false;  // world, crafting, quest and association levels are not kept locally
        break;
    }
    if (!holds) return false;
  }
  return true;
}

bool QmNetFunction::Payment(QmDBUser* dbUser, Ref_PriceType priceType, int64_t priceValue) {
  // Nothing to pay succeeds before any other check, even without a user or with another currency.
  if (priceValue < 1) return true;
  if (!dbUser || !dbUser->Profile) return false;
  if (priceType != Ref_PriceType::GOLD && priceType != Ref_PriceType::CASH && priceType != Ref_PriceType::HEART)
    return false;
  return dbUser->Profile->PaymentPrice(priceType, priceValue);
}

bool QmNetFunction::InventoryExpandPayment(QmDBUser* dbUser, const DBC_InventoryExpandData* expandData) {
  // Checked ahead of the price, so a missing user or row fails even where the expansion would be
  // free.
  if (!dbUser || !expandData) return false;
  return Payment(dbUser, expandData->BuyPriceType, expandData->BuyPriceValue());
}

bool QmNetFunction::AddMoney(QmDBProfile* dbProfile, Ref_PriceType priceType, int64_t priceValue) {
  // Comes before the amount test, unlike in Payment: adding 0 to a missing profile is false.
  if (!dbProfile) return false;
  if (priceValue <= 0) return true;
  switch (priceType) {
    case Ref_PriceType::HEART:
      // Hearts and cash are passed on as 32-bit amounts, so the caller has to stay within that
      // range; gold keeps its 64 bits.
      dbProfile->AddHeart(static_cast<int32_t>(priceValue));
      return true;
    case Ref_PriceType::CASH:
      // Cash given here goes to the free balance, not the paid one.
      dbProfile->AddCashfree(static_cast<int32_t>(priceValue));
      return true;
    case Ref_PriceType::GOLD:
      dbProfile->AddGold(priceValue);
      return true;
    default:
      return false;
  }
}

std::string QmNetFunction::GetRandomProfileUrl() { return QmLocalProfileImages::RandomUrl(); }

void QmNetFunction::SetProfileImageServer(std::string baseUrl) { QmLocalProfileImages::SetServer(std::move(baseUrl)); }
