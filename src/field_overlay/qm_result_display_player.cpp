/*
 * Turns a result record into an ordered list of fly-outs and hands them to the HUD's manager. Plan
 * decides what is shown and needs no manager, but it reads item totals from the current user's
 * bag, so the bag should already hold the gains. Play sends the list on in the same order.
 */
#include "field_overlay/qm_result_display_player.h"

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "gamedata/items/item_data.h"

using Quenmar::GameData::DBC_ItemData;
using Kind = QmResultFlyOut::Kind;

namespace {

// What the bag holds of the item now: the item counter runs to it when the fly-out lands.
int64_t StackTotal(int32_t itemId) {
  CDUser* user = ClientData::MyUser();
  return user && user->Inventory ? user->Inventory->GetStackItemCount(itemId) : 0;
}

}  // namespace

std::vector<QmResultFlyOut> QmResultDisplayPlayer::Plan(const QmDisplayResultInfo& info) {
  std::vector<QmResultFlyOut> plan;
  // Gold outside the range from 1 to the limit is left out altogether, not cut down to the limit.
  if (info.Gold >= 1 && info.Gold <= QmDisplayResultInfo::kMaxShownGold)
    plan.push_back({Kind::Gold, 0, info.Gold, info.TotalGold});
  if (info.Heart > 0) plan.push_back({Kind::Heart, 0, info.Heart, info.TotalHeart});
  // Free and paid cash share one fly-out: 30 free and 20 paid show as 50. Widening the first term
  // to 64 bits makes the sum 64-bit too, so two large amounts do not overflow.
  if (info.Cash_Free > 0 || info.Cash_Pay > 0)
    plan.push_back({Kind::Cash, 0, int64_t{info.Cash_Free} + info.Cash_Pay,
                    int64_t{info.TotalCash_Free} + info.TotalCash_Pay});
  for (const auto& [itemId, count] : info.ItemDic) {
    const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
    if (!row || row->IconId().empty()) continue;
    plan.push_back({Kind::Item, itemId, count, StackTotal(itemId)});
  }
  return plan;
}

bool QmResultDisplayPlayer::CanPlay() const { return QmUIPanelResultObjMgr::Get() != nullptr; }

void QmResultDisplayPlayer::Play(const QmDisplayResultInfo& info, bool isFieldWorldPos, rt::Vector3 worldPos) {
  QmUIPanelResultObjMgr* mgr = QmUIPanelResultObjMgr::Get();
  if (!mgr) return;
  // One index serves the whole sequence. The loop does not advance it, as the start slots are the
  // manager's task.
  int32_t index = 0;
  for (const QmResultFlyOut& fly : Plan(info)) {
    switch (fly.kind) {
      case Kind::Gold: mgr->AddPrice(QmPriceType::GOLD, fly.value, fly.total, index, isFieldWorldPos, worldPos); break;
      case Kind::Heart: mgr->AddPrice(QmPriceType::HEART, fly.value, fly.total, index, isFieldWorldPos, worldPos); break;
      case Kind::Cash: mgr->AddPrice(QmPriceType::CASH, fly.value, fly.total, index, isFieldWorldPos, worldPos); break;
      case Kind::Item:
        mgr->AddItem(fly.itemId, static_cast<int32_t>(fly.value), fly.total, index, isFieldWorldPos, worldPos);
        break;
    }
  }
}
