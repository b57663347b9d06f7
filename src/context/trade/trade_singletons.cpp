/*
 * Puts each trade context held by QmContextSingleton back to its initial state in one call.
 */
#include "context/trade/trade_singletons.h"

#include "context/context_singleton.h"
#include "context/trade/cd_captcha.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"

// A context added to the trade group needs its own line here, or its values carry over into the
// next login.
void ResetTradeSingletons() {
  QmContextSingleton<CDRequest>::Reset();
  QmContextSingleton<CDRequestEventTooltip>::Reset();
  QmContextSingleton<CDRequestInfo>::Reset();
  QmContextSingleton<CDRequestReady>::Reset();
  QmContextSingleton<CDRequestSelect>::Reset();
  QmContextSingleton<CDMarket>::Reset();
  QmContextSingleton<CDMarketReady>::Reset();
  QmContextSingleton<CDMarketSearch>::Reset();
  QmContextSingleton<CDMarketSearchDetail>::Reset();
  QmContextSingleton<CDMarketProductDetail>::Reset();
  QmContextSingleton<CDCaptcha>::Reset();
}
