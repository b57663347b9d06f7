/*
 * Applies a reward to the player's wallet and starts the fly-out that carries it to the HUD. A
 * caller runs Freeze, AddToWallet and Fly in that order for a reward, then ends the freeze itself.
 * The order matters because Fly reads the total from the wallet at that moment.
 */
#include "ui/windows/mission/qm_mission_reward_flyout.h"

#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

using Quenmar::GameData::Ref_PriceType;
using Quenmar::GameData::Ref_RewardType;

namespace QmMissionRewardFlyOut {

void Freeze(Ref_RewardType type) { CDHudDisplay::SettingBegin(type); }

// Does nothing without a profile. Experience and items also pass through untouched, as they have
// no wallet balance.
void AddToWallet(Ref_RewardType type, int64_t amount) {
  CDUser* user = ClientData::MyUser();
  CDProfile* wallet = user ? user->Profile.get() : nullptr;
  if (!wallet) return;
  switch (type) {
    case Ref_RewardType::GOLD: wallet->AddGold(amount); break;
    case Ref_RewardType::HEART: wallet->AddHeart(static_cast<int32_t>(amount)); break;
    case Ref_RewardType::CASH: wallet->AddCashFree(static_cast<int32_t>(amount)); break;
    default: break;
  }
}

// Expects the reward to be applied already: with 500 gold and a reward of 100, AddToWallet makes
// it 600 and the fly-out carries 100 with the total 600.
void Fly(Ref_RewardType type, int32_t itemId, int64_t amount, rt::GameObject* from, rt::GameObject* fallback) {
  CDUser* user = ClientData::MyUser();
  QmUIPanelResultObjMgr* flyouts = QmUIPanelResultObjMgr::Get();
  CDProfile* wallet = user ? user->Profile.get() : nullptr;
  rt::GameObject* start = from ? from : fallback;
  // With neither object given, the fly-out starts at the default vector.
  const rt::Vector3 at = start ? start->GetTransform()->Position() : rt::Vector3{};
  int32_t index = 0;
  switch (type) {
    case Ref_RewardType::EXP:
      if (flyouts) flyouts->AddExp(amount, user && user->LevelInfo ? user->LevelInfo->UserExp() : 0, index, false, at);
      break;
    case Ref_RewardType::GOLD:
      if (!wallet) break;
      if (flyouts) flyouts->AddPrice(Ref_PriceType::GOLD, amount, wallet->Gold(), index, false, at);
      break;
    case Ref_RewardType::HEART:
      if (!wallet) break;
      if (flyouts) flyouts->AddPrice(Ref_PriceType::HEART, amount, wallet->Heart(), index, false, at);
      break;
    case Ref_RewardType::CASH:
      if (!wallet) break;
      // Free and paid cash are summed for the counter's total. The first operand is widened so the
      // addition runs in 64 bits.
      if (flyouts) flyouts->AddPrice(Ref_PriceType::CASH, amount, int64_t{wallet->Cash_Free()} + wallet->Cash_Pay(), index, false, at);
      break;
    case Ref_RewardType::ITEM:
      if (flyouts) flyouts->AddItem(itemId, static_cast<int32_t>(amount), amount, index, false, at);
      break;
    default: break;
  }
}

}  // namespace QmMissionRewardFlyOut
