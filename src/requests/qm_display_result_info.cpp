/*
 * Works out what one server result gained and hands it to the fly-out player. A SetReward overload
 * clears the previous gains, takes the wallet deltas and then, where the reply brings them, the
 * stack items; Play later passes the finished record through the seam. Gains come from comparing
 * the reply with the player's profile and inventory, so SetReward must run while both still hold
 * their values from before the reply. The HUD counters are marked during SetReward, ahead of Play.
 */
#include "requests/qm_display_result_info.h"

#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "network/messages/field_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/unused_messages.h"

namespace {

// Without the fly-out manager nothing is played and no counter is marked.
class NoResultDisplayPlayer final : public IQmResultDisplayPlayer {
 public:
  // False keeps CheckHudDisplay from marking a counter that this empty Play would never give back.
  bool CanPlay() const override { return false; }
  void Play(const QmDisplayResultInfo&, bool, rt::Vector3) override {}
};

void MarkWaiting(const std::shared_ptr<CDHudValue>& counter) {
  if (counter) counter->SetStatus(eQmHudStatus::HaveResultObj);
}

}  // namespace

rt::Seam<IQmResultDisplayPlayer>& ResultDisplayPlayerSeam() {
  static rt::Seam<IQmResultDisplayPlayer> seam("IQmResultDisplayPlayer", "", [] {
    return std::shared_ptr<IQmResultDisplayPlayer>(std::make_shared<NoResultDisplayPlayer>());
  });
  return seam;
}
RT_SEAM_AT_START(ResultDisplayPlayerSeam);

void QmDisplayResultInfo::Clear() {
  Heart = 0;
  Gold = 0;
  Cash_Free = 0;
  Cash_Pay = 0;
  ItemDic = {};
}

void QmDisplayResultInfo::SetMoney(const UserMoney* money) {
  if (money) {
    TotalGold = money->gold;
    TotalHeart = money->heart;
    TotalCash_Free = money->cashFree;
    TotalCash_Pay = money->cashPay;
    CDUser* user = ClientData::MyUser();
    const CDProfile* profile = user ? user->Profile.get() : nullptr;
    // With 1200 gold in the profile and 1500 in the reply, Gold becomes 300. Spending gives a
    // negative delta, which the HUD check passes over. Without a profile the whole total counts as
    // gained.
    Gold = money->gold - (profile ? profile->Gold() : 0);
    Heart = money->heart - (profile ? profile->Heart() : 0);
    Cash_Free = money->cashFree - (profile ? profile->Cash_Free() : 0);
    Cash_Pay = money->cashPay - (profile ? profile->Cash_Pay() : 0);
  }
  CheckHudDisplay();
}

void QmDisplayResultInfo::CheckHudDisplay() const {
  const std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get();
  if (!hud || !ResultDisplayPlayerSeam().Get().CanPlay()) return;
  if (Gold > 0) MarkWaiting(hud->Gold);
  if (Cash_Free > 0 || Cash_Pay > 0) MarkWaiting(hud->Cash);
  if (Heart > 0) MarkWaiting(hud->Heart);
}

void QmDisplayResultInfo::SetItemModified(const ModifiedInfo<int32_t, UserStackItem>* modifiedInfo) {
  if (!modifiedInfo) return;
  if (modifiedInfo->added)
    for (const auto& [key, item] : *modifiedInfo->added)
      if (item) ItemDic[item->itemId] += item->count;
  if (!modifiedInfo->updated) return;
  CDUser* user = ClientData::MyUser();
  const CDInventory* inventory = user ? user->Inventory.get() : nullptr;
  for (const auto& [key, item] : *modifiedInfo->updated) {
    if (!item) continue;
    // An updated entry carries a new count, not a gain: with 3 owned, a count of 5 adds 2, and a
    // count of 3 or less adds no entry.
    const int32_t have = inventory ? inventory->GetStackItemCount(item->itemId) : 0;
    if (have < item->count) ItemDic[item->itemId] += item->count - have;
  }
}

void QmDisplayResultInfo::SetReward(const HarvestHeartRes& res) {
  // Clear comes first because item counts are added onto ItemDic and a null wallet leaves the
  // deltas untouched; either would carry the last result's gains over.
  Clear();
  SetMoney(res.money.get());
  SetItemModified(res.stackItemInventory.get());
}

void QmDisplayResultInfo::SetReward(const EatFoodRes& res) {
  Clear();
  SetMoney(res.money.get());
  SetItemModified(res.modifiedInventoryStackItems.get());
}

void QmDisplayResultInfo::SetReward(const PutAwayPlateRes& res) {
  Clear();
  SetMoney(res.money.get());
  SetItemModified(res.stackItemInventory.get());
}

void QmDisplayResultInfo::SetReward(const PutAwayEmptyPlateRes& res) {
  Clear();
  SetMoney(res.money.get());
  SetItemModified(res.stackItemInventory.get());
}

// Only money is taken from this reply, so ItemDic stays empty.
void QmDisplayResultInfo::SetReward(const PutAwayRemainedFoodRes& res) {
  Clear();
  SetMoney(res.money.get());
}

void QmDisplayResultInfo::SetReward(const InviteNpcFoodRes& res) {
  Clear();
  SetMoney(res.money.get());
  SetItemModified(res.modifiedInventoryStackItems.get());
}

void QmDisplayResultInfo::Play(bool isFieldWorldPos, rt::Vector3 worldPos) const {
  ResultDisplayPlayerSeam().Get().Play(*this, isFieldWorldPos, worldPos);
}
