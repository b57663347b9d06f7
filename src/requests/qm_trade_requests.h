#pragma once
// The trade contexts' requests (context/commerce/qm_trade_ports.h): the board's list and hot
// time, the market's purchases left today, the NPC shop's stock, and the set and season lists.

#include <memory>

class IQmTradeRequests;

std::shared_ptr<IQmTradeRequests> MakeQmTradeRequests();
