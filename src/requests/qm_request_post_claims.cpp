// What a granted claim of mail attachments does to the player: the server's wallet, level,
// inventory and NPC friendship from the benefit reply, applied here whether or not a post box
// shows, then stored whole in the post box context, which tells the post box.

#include <memory>

#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/postbox/cd_post_box.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "requests/qm_request_benefits.h"

namespace {

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_ItemType;

Ref_ItemType KindOf(int32_t itemId) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  return row ? row->ItemType : Ref_ItemType{};
}

bool IsValueKind(Ref_ItemType kind) { return CDUser::IsItemTypeGET(kind) || kind == Ref_ItemType::MONEYITEM; }

void AddFriendship(CDUser& user, const ResourceResult* result) {
  if (result && user.GFInfo) user.GFInfo->AddGFExp(result->npcId, result->deltaNpcGF);
}

// The items of one served benefit.
void GrantBenefit(CDUser& user, const AttachedBenefit& benefit) {
  const AddingUserItemResult* added = benefit.addingUserItemResult.get();
  if (!added) return;
  const Ref_ItemType kind = KindOf(added->itemId);
  if (kind == Ref_ItemType::GETGFITEM) return AddFriendship(user, added->resourceResult.get());
  if (IsValueKind(kind)) return;  // the wallet comes with the reply
  CDInventory* inventory = user.Inventory.get();
  if (!inventory) return;
  const DBC_ItemData* row = DBC_ItemData::GetData(added->itemId, false);
  if (row && row->IsUnique()) {
    if (!added->ids) return;
    for (int64_t key : *added->ids) {
      UserDressroomItem item;
      item.id = key;
      item.itemId = added->itemId;
      inventory->SetByModifiedInfo(&item);
    }
    return;
  }
  inventory->AddStackItem(added->itemId, added->itemCnt);
  inventory->UpdateSlotCountInfo();
}

// The additional items of a reply, the slot counts recomputed once.
template <class Res>
void GrantAdditional(CDUser& user, const Res& res) {
  CDInventory* inventory = user.Inventory.get();
  if (!inventory) return;
  if (res.additionalUserStackItem) {
    for (const auto& [id, item] : *res.additionalUserStackItem)
      if (item) inventory->AddStackItem(item->itemId, item->count);
    inventory->UpdateSlotCountInfo();
  }
  if (res.additionalUserDressroomItem)
    for (const auto& [key, item] : *res.additionalUserDressroomItem)
      if (item) inventory->SetByModifiedInfo(item.get());
}

// One claim's reply: the value, or the granted items, then the additional items.
void ApplyOne(CDUser& user, const GetAttachedBenefitRes& res) {
  const AttachedBenefit* benefit = res.attachedBenefit.get();
  if (!benefit) return;
  const AddingUserItemResult* added = benefit->addingUserItemResult.get();
  const Ref_ItemType kind = KindOf(benefit->itemId);
  if (IsValueKind(kind) && added && added->resourceResult) {
    switch (kind) {
      case Ref_ItemType::GETEXPITEM:
        if (user.LevelInfo) user.LevelInfo->SetByDB(res.userLevel, res.userExp);
        break;
      case Ref_ItemType::GETGFITEM: AddFriendship(user, added->resourceResult.get()); break;
      default:
        if (res.userMoney && user.Profile) user.Profile->SetByDB(res.userMoney.get());
        break;
    }
  } else {
    GrantBenefit(user, *benefit);
  }
  GrantAdditional(user, res);
  user.LateUpdateInfo();
}

}  // namespace

void QmRequestBenefits::ApplyAttachedBenefit(const GetAttachedBenefitRes& res) {
  CDUser* user = ClientData::MyUser();
  if (!user || !user->PostBox) return;
  CDPostClaim claim;
  claim.reply = std::make_shared<const GetAttachedBenefitRes>(res);
  std::shared_ptr<UserMoney> before = user->Profile ? user->Profile->GetCurrentMoney() : nullptr;
  claim.moneyBefore = before ? std::move(before) : std::make_shared<UserMoney>();
  claim.expBefore = user->LevelInfo ? user->LevelInfo->UserExp() : 0;
  // The counters wait for the row's fly-outs.
  CDHudDisplay::SettingBegin(true, true, true, true, true);
  ApplyOne(*user, res);
  user->PostBox->ClaimApplied(std::move(claim));
  CDHudDisplay::SettingEnd();
}

void QmRequestBenefits::ApplyAttachedBenefits(const GetAttachedBenefitsRes& res) {
  CDUser* user = ClientData::MyUser();
  if (!user || !user->PostBox) return;
  // The wallet and level are replaced once for the whole reply.
  if (res.userMoney) {
    if (user->Profile) user->Profile->SetByDB(res.userMoney.get());
    if (user->LevelInfo) user->LevelInfo->SetByDB(res.userLevel, res.userExp);
  }
  if (res.attachedBenefits)
    for (const auto& benefit : *res.attachedBenefits)
      if (benefit && CDPostBox::IsServed(*benefit)) GrantBenefit(*user, *benefit);
  GrantAdditional(*user, res);
  user->PostBox->ClaimAllApplied(std::make_shared<const GetAttachedBenefitsRes>(res));
  user->LateUpdateInfo();
}
