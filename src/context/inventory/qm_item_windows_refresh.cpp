/*
 * Spreads an item change to the windows through one shared signal, raised per matching mode on the
 * stack, and then updates the inventory's slot counts.
 */
#include "context/inventory/qm_item_windows_refresh.h"

#include <algorithm>
#include <iterator>

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "foundation/ui_services/qm_ui_services.h"

namespace QmUtil {

namespace {
rt::Signal<void(eQmUIMode)>& ItemWindowRefresh() {
  // Built on first use, so listeners can subscribe at any time.
  static rt::Signal<void(eQmUIMode)> signal;
  return signal;
}
}  // namespace

rt::Sink<void(eQmUIMode)> OnItemWindowRefresh() { return ItemWindowRefresh().GetSink(); }

void UpdateUIByChange() {
  static constexpr eQmUIMode kItemModes[] = {eQmUIMode::Request,      eQmUIMode::Market,
                                             eQmUIMode::Market_Select, eQmUIMode::Craft_Ready,
                                             eQmUIMode::Upgrade_Ready, eQmUIMode::Guild_Craft_Ready};
  for (eQmUIMode mode : QmUiServices::Presenter().UIModeArray()) {
    // Modes outside this list are passed over without a signal.
    const bool itemWindow = std::find(std::begin(kItemModes), std::end(kItemModes), mode) != std::end(kItemModes);
    if (itemWindow) ItemWindowRefresh().Raise(mode);
  }
  // The recount is skipped while there is no user or inventory.
  if (CDUser* user = ClientData::MyUser(); user && user->Inventory) user->Inventory->UpdateSlotCountInfo();
}

}  // namespace QmUtil
