#pragma once
// Readable failure messages for the date-time types in GoogleTest output.

#include <ostream>

#include "runtime/base/date_time.h"
#include "runtime/base/time_span.h"

namespace rt {

inline void PrintTo(const TimeSpan& value, std::ostream* os) { *os << value.ToString(); }

inline void PrintTo(const DateTime& value, std::ostream* os) {
  static const char* const kKinds[] = {"Unspecified", "Utc", "Local"};
  *os << value.ToString("yyyy-MM-dd HH:mm:ss.fffffff") << " ("
      << kKinds[static_cast<int>(value.Kind())] << ")";
}

}  // namespace rt
