/*
 * Defines the type description of DateTime as opaque, without listed members.
 */
#include "network/json/json_date_time.h"

#include "runtime/base/members.h"

namespace rt {
RT_OPAQUE_TYPE(DateTime, "DateTime")
}  // namespace rt
