#pragma once
// The online push of a stall's sale reaches the market window.

void QmInstallMarketSalePush();
