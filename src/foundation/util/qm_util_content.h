#pragma once
// The two row filters every reader of the tables shares: whether a row is shown at all, and
// whether the server's now lies inside a row's sales period.

#include <string_view>

#include "runtime/base/date_time.h"

namespace QmUtil {

// Shown when isShow is set and, for a test-data row, while AllowTestData is set.
bool IsDBCShow(bool isShow, bool isTestData);

// Bounds are "yyyy-MM-dd HH:mm:ss" in Korea standard time. Each bound is checked on its own: an
// empty (or unreadable) start leaves the period open before, an empty end open after.
bool IsAvailableByDateTime(std::string_view startTime, std::string_view endTime);
// Bounds in UTC, both included, against the server's UTC now; none leaves that side open.
bool IsAvailableByDateTime(const rt::DateTime* startTime, const rt::DateTime* endTime);
bool IsAvailableByDateTime(rt::DateTime startTime, rt::DateTime endTime);

}  // namespace QmUtil
