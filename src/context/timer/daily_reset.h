#pragma once
// The day's reset: raised by every daily reset timer when the server's reset time comes, after the
// reset requests are sent, so what keeps a flag for the new day (the login bonus) can mark it.

#include "runtime/base/signal.h"

rt::Sink<void()> OnDailyReset();
