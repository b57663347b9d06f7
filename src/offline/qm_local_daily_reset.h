#pragma once
// The local records' daily renewal: the next time the Korean clock (UTC + 9 h) reaches the
// server's daily reset hour after a given UTC time, given back as UTC, so a renewal comes at
// that hour of Korean time and not 9 hours late.

#include "runtime/base/date_time.h"

rt::DateTime QmLocalNextDailyResetUtc(rt::DateTime utc);
