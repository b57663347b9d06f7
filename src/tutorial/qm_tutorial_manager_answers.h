#pragma once
// The running tutorial manager's answers to the requests and the windows: a bought item, the
// market step's search keyword, a planting drag during a harvest check, and an opened board or
// registration window.

#include <functional>
#include <string>

#include "requests/qm_request_shop.h"
#include "ui/windows/request/qm_request_window_ports.h"

QmTutorialItemBuy MakeQmTutorialItemBuy();
std::function<void(const std::string& keyword)> MakeQmTutorialMarketKeyword();
std::function<bool()> MakeQmFarmingTutorialHarvestStep();
QmRequestTutorialOpenUI MakeQmRequestTutorialOpenUI();
