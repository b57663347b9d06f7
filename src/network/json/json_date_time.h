#pragma once
// Dates as members of mapped records: the object mapper reads and writes a rt::DateTime member
// as a JSON string of milliseconds since 1970-01-01 UTC (network/json/json_mapper.h). Include
// this header where a described record has a DateTime member.

#include "runtime/base/date_time.h"

namespace rt {
class TypeInfo;
const TypeInfo& RtTypeInfo(const DateTime*);
}  // namespace rt
