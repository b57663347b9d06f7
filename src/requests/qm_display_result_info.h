#pragma once
// The gains of one server result as the HUD shows them: the money and stack-item deltas worked
// out before the reply is applied to the player model, played later as fly-outs towards the HUD
// counters. The record is plain data; playing goes through the result display player, which the
// shop windows fill (the fly-out manager lives above the requests). Main thread only.

#include <cstdint>
#include <memory>

#include "runtime/base/ordered_map.h"
#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

struct UserMoney;
struct UserStackItem;
struct HarvestHeartRes;
struct EatFoodRes;
struct PutAwayPlateRes;
struct PutAwayEmptyPlateRes;
struct PutAwayRemainedFoodRes;
struct InviteNpcFoodRes;
template <class TKey, class TValue>
struct ModifiedInfo;

struct QmDisplayResultInfo {
  int64_t Gold = 0;
  int32_t Cash_Free = 0;
  int32_t Cash_Pay = 0;
  int32_t Heart = 0;
  int64_t TotalGold = 0;
  int32_t TotalCash_Free = 0;
  int32_t TotalCash_Pay = 0;
  int32_t TotalHeart = 0;
  rt::OrderedMap<int32_t, int32_t> ItemDic;  // item id to gained count, in the order first entered

  // A gold gain this large is not shown (the fly-out text holds 32-bit values).
  static constexpr int64_t kMaxShownGold = 2147483646;

  // The deltas and items go; the totals stay.
  void Clear();
  // Totals from the reply's wallet, deltas against the player's profile (none: deltas stay);
  // then the HUD check.
  void SetMoney(const UserMoney* money);
  // Marks the HUD counters of the kinds that gain, so they hold their old value until the
  // fly-outs land. Only while a fly-out player is there: nothing else would release them.
  void CheckHudDisplay() const;
  // Stack items that grow: added entries by their count, updated ones by what they exceed the
  // player's current total.
  void SetItemModified(const ModifiedInfo<int32_t, UserStackItem>* modifiedInfo);

  void SetReward(const HarvestHeartRes& res);
  void SetReward(const EatFoodRes& res);
  void SetReward(const PutAwayPlateRes& res);
  void SetReward(const PutAwayEmptyPlateRes& res);
  void SetReward(const PutAwayRemainedFoodRes& res);
  void SetReward(const InviteNpcFoodRes& res);

  // Spawns the fly-outs: gold, hearts, cash (free and paid as one), then the items in order.
  // worldPos is a home-field point when isFieldWorldPos, else a UI point.
  void Play(bool isFieldWorldPos, rt::Vector3 worldPos) const;
};

// What plays a record: the result fly-out manager's panel, when the HUD has one.
class IQmResultDisplayPlayer {
 public:
  virtual ~IQmResultDisplayPlayer() = default;
  // A fly-out manager is there (its landing or its sweep gives every marked counter back).
  virtual bool CanPlay() const = 0;
  virtual void Play(const QmDisplayResultInfo& info, bool isFieldWorldPos, rt::Vector3 worldPos) = 0;
};
rt::Seam<IQmResultDisplayPlayer>& ResultDisplayPlayerSeam();
