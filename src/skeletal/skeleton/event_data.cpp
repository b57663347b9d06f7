/*
 * Stores an event's name, then checks the stored copy, the argument being moved from.
 */
#include "skeletal/skeleton/event_data.h"

#include <utility>

#include "skeletal/skeleton/spine_errors.h"

namespace QmSpine {

EventData::EventData(std::string n) : name(std::move(n)) { RequireName(name, "name"); }

}  // namespace QmSpine
