#pragma once
// Offer windows draw with the UI, under the window manager's HUD camera
// (requests/zozaz_play_offers.h).

#include "requests/zozaz_play_offers.h"

QmOfferControllerParent MakeQmOfferControllerParent();
