/*
 * Builds a callable that looks the item-select window up at each call and does nothing when there
 * is none.
 */
#include "ui/windows/guild/qm_guild_donation_picker.h"

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/item/qm_ui_window_exchange_item.h"

QmGuildDonationPicker MakeQmGuildDonationPicker() {
  return [] {
    if (QmUIWindowExchangeItemSelect* picker = QmUIMode::WindowExchangeItemSelect())
      picker->ShowExchangeItemSelect(eQmExchangeWindow::Guild_Donation_Office);
  };
}
