// The tutorial manager's reward of a save point.

#include <algorithm>
#include <memory>

#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "network/messages/account_messages.h"
#include "network/messages/shared_records.h"
#include "ui/windows/quest/qm_ui_window_tutorial_reward.h"
#include "tutorial/qm_tutorial_manager.h"

// Shows the reward first and applies it afterwards. The order matters because the gain is worked
// out against the profile as it stands; once SetByDB had stored the new totals, no difference
// would be left to show.
void QmTutorialManager::Onres_RewaraItem_Orvik(const SaveTutorialRes& res) {
  CDUser* me = ClientData::MyUser();
  if (res.popUp) {
    // The window lists the gain: what the server's totals add to the wallet, never a loss.
    SaveTutorialRes gain = res;
    auto grown = std::make_shared<UserMoney>();
    if (res.money && me && me->Profile) {
      if (std::shared_ptr<UserMoney> diff = me->Profile->GetAdjustValue(*res.money)) {
        // With 100 gold in the wallet, a total of 150 shows 50, while a total of 80 gives -20 and
        // shows 0.
        grown->gold = std::max<int64_t>(diff->gold, 0);
        grown->heart = std::max(diff->heart, 0);
        grown->cashFree = std::max(diff->cashFree, 0);
        grown->cashPay = std::max(diff->cashPay, 0);
      }
    }
    // Only the copy's money pointer is replaced; res.money keeps the totals that SetByDB needs
    // below.
    gain.money = grown;
    const bool items = res.stackItemInventory && res.stackItemInventory->added && !res.stackItemInventory->added->empty();
    CDHudDisplay::SettingBegin(*grown, items);
    if (QmUIWindowTutorialReward* window = QmUIWindowTutorialReward::Get()) {
      window->ShowTutorialRewardWindow(gain);
    } else {
      CDHudDisplay::SettingEnd();  // no window to release them on closing
    }
  }
  if (me) {
    if (me->Profile && res.money) me->Profile->SetByDB(res.money.get());
    if (me->Inventory) {
      me->Inventory->SetByModifiedInfo(res.stackItemInventory.get());
      if (res.dressroom)
        for (const auto& item : *res.dressroom)
          if (item) me->Inventory->SetByModifiedInfo(item.get());
    }
  }
  // Set whether or not there was a popup or a user, so anything waiting for the save can go on.
  IsSaveComplete = true;
  if (me) me->LateUpdateInfo();
}
