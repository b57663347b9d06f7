#pragma once
// The trade contexts, every one: the market, the request board and their windows.

// Every trade singleton back to a new one (tests, re-login).
void ResetTradeSingletons();
