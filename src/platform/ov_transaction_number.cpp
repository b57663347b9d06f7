/*
 * Returns the local time from the runtime's clock as ticks.
 */
#include "platform/ov_transaction_number.h"

#include "runtime/base/date_time.h"

int64_t OVLocalTicksNow() { return rt::DateTime::Now().Ticks(); }
