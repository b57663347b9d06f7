#pragma once
// The guild donation's item picker is the exchange window's item select
// (qm_ui_window_donation_item.h).

#include "ui/windows/guild/qm_ui_window_donation_item.h"

QmGuildDonationPicker MakeQmGuildDonationPicker();
