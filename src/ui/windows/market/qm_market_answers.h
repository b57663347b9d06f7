#pragma once
// What the market windows answer to the layers that ask for them from below: the market
// replies' window calls, the stall rows' openings, the tab, keyword and filter buttons, the
// where-to-get move to the market and the market-sale push. Each window install sits over
// what was installed before. Installed by the shop windows' wiring.

#include <string>

void QmInstallMarketWindows();

// The market-sale push: one of the player's sales was bought while the player is online.
void QmMarketSalePush(const std::string& saleId, const std::string& buyerId, const std::string& nickName,
                      const std::string& profileUrl);
