// The local mode's twins of the server-change operations for trade, crafting, upgrades and shop
// purchases: they take the offline mode's older command replies. Only the local request path
// calls them. The developer command's twin is the cheat's (context/cheat/qm_cheat_command.cpp).

#include "context/context_neighbours.h"
#include "context/affinity/cd_gf_info.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/postbox/cd_post_box.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_local_craft_messages.h"
#include "offline/qm_local_item_messages.h"

// These shorthands expand inside CDUser members and expect the reply to be a parameter named res
// with exactly these field names. Profile and LevelInfo are passed as raw pointers that may be
// null, while the inventory change is a plain member whose address is never null. The post box
// goes along with each inventory change.
#define QM_LOCAL_PROFILE() Profile->SetByDB(res.Profile.get())
#define QM_LOCAL_LEVEL() LevelInfo->SetByDB(res.LevelInfo.get())
#define QM_LOCAL_INVENTORY() Inventory->SetByModifiedInfo(&res.InventoryModifiedInfo, PostBox.get())

namespace {
// The local store has already checked each price; the wallet follows what it took.
void PayAll(CDProfile& profile, const QmLocalPriceDict& prices) {
  // Each price type is its own payment, so a purchase priced in two types makes two PaymentPrice
  // calls, and an empty dictionary takes nothing.
  for (const auto& [type, value] : prices) profile.PaymentPrice(type, value, false);
}
}  // namespace

void CDUser::UpdateByRequestAccept(const RES_REQUEST_ACCEPT& res) {
  QM_LOCAL_PROFILE();
  QM_LOCAL_LEVEL();
  // The affinity is set to the value the reply carries, not added to, so applying the same reply
  // twice would not count it twice.
  GFInfo->SetGFExp(res.NpcId, res.CurrentNpcGFExp);
  QM_LOCAL_INVENTORY();
  LateUpdateInfo();
}

void CDUser::UpdateByMarketSignUp(const RES_MARKET_SIGNUP& res) {
  QM_LOCAL_INVENTORY();
  LateUpdateInfo();
}

void CDUser::UpdateByMarketCancel(const RES_MARKET_CANCEL& res) {
  QM_LOCAL_PROFILE();
  QM_LOCAL_INVENTORY();
  LateUpdateInfo();
}

void CDUser::UpdateByMarketPurchase(const RES_MARKET_PURCHASE& res) {
  QM_LOCAL_PROFILE();
  QM_LOCAL_INVENTORY();
  LateUpdateInfo();
}

void CDUser::UpdateByCraftingMakeItem_Client(const RES_CRAFTING_MAKEITEM& res) {
  QM_LOCAL_LEVEL();
  QM_LOCAL_PROFILE();
  QM_LOCAL_INVENTORY();
  LateUpdateInfo();
  // The slot counts are taken last, once the crafted items are in the inventory.
  Inventory->UpdateUniqueSlotCountInfo();
}

void CDUser::UpdateByItemUpgrade(const RES_ITEM_UPGRADE& res) {
  QM_LOCAL_PROFILE();
  QM_LOCAL_INVENTORY();
  // The object is found in two steps, the field by its id and then the object by its unique key.
  // If either is missing, only the end time is skipped; the refresh below still runs.
  if (auto field = Home->GetFieldByFieldID(res.Field_ID))
    if (auto object = field->GetFieldObjectByFieldObjectUniqueKey(res.FieldObject_Uniquekey))
      object->SetUpgradeEndTime(res.GrowthTime);
  LateUpdateInfo();
}

namespace {
// The field takes the local change and a set-up step of it is queued (the field world's).
void MergeLocalField(const std::shared_ptr<CDField>& field, const QmPacketFieldModifiedInfo& info) {
  // Accepting null lets callers pass a lookup result straight in; an unknown field is then neither
  // changed nor queued.
  if (!field) return;
  field->SetByModifiedInfo(info, 0);
  // Queued after the merge, so the set-up step is handed a field that already holds the change.
  ContextFieldWorldSeam()->QueueSettingFieldLocal(field.get(), info);
}
}  // namespace

void CDUser::UpdateByItemUpgradeResult(const RES_ITEM_UPGRADE_RESULT& res) {
  QM_LOCAL_PROFILE();
  if (res.IsPass) Profile->PaymentPrice(res.PriceType, res.PriceValue, false);
  MergeLocalField(Home->GetFieldByUniqueKey(res.Field_UniqueKey), res.FieldModifiedInfo);
  LateUpdateInfo();
}

namespace {
// Shared by the single and the continuous purchase, whose replies are separate types with the same
// field names. The prices are paid first and the reply's profile is applied after them, so what
// that record sets stands over the locally computed amounts.
template <class Res>
void ApplyGoodsBuy(CDUser& user, const Res& res) {
  PayAll(*user.Profile, res.PriceDict);
  user.Inventory->SetByModifiedInfo(&res.InventoryModifiedInfo, user.PostBox.get());
  // The field change is optional here: a purchase that places nothing leaves it null, and then no
  // field is looked up or queued.
  if (res.FieldModifiedInfo) MergeLocalField(user.Home->GetFieldByFieldID(res.Field_ID), *res.FieldModifiedInfo);
  user.Profile->SetByDB(res.Profile.get());
  user.LateUpdateInfo();
}
}  // namespace

void CDUser::UpdateByGoodsBuy(const RES_GOODS_BUY& res) { ApplyGoodsBuy(*this, res); }

void CDUser::UpdateByContinuorusGoodsBuy(const RES_CONTINUORUS_GOODS_BUY& res) { ApplyGoodsBuy(*this, res); }

void CDUser::UpdateBySetGoodsBuy(const RES_SETGOODS_BUY& res) {
  // No profile record is applied in this form or in the season one below, so the wallet moves
  // through PayAll alone.
  PayAll(*Profile, res.PriceDict);
  QM_LOCAL_INVENTORY();
  LateUpdateInfo();
}

void CDUser::UpdateBySeasonGoodsBuy(const RES_SEASONGOODS_BUY& res) {
  PayAll(*Profile, res.PriceDict);
  QM_LOCAL_INVENTORY();
  LateUpdateInfo();
}
