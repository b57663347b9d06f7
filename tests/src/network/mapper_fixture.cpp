/*
 * Gives the fixture records their member tables, so that they can be reached by name.
 * WithProperties lists accessors in place of its private fields, and Total has a getter only.
 */
#include "mapper_fixture.h"

#include "runtime/base/members.h"

namespace mapper_fixture {
RT_ENUM_NAMES(Sample::Color, FIXTURE_COLOR_MEMBERS)

RT_ROOT_RECORD(Inner, RT_FIELD(a), RT_FIELD(s))
RT_ROOT_RECORD(Sample, RT_FIELD(i), RT_FIELD(l), RT_FIELD(f), RT_FIELD(d), RT_FIELD(b), RT_FIELD(s),
               RT_FIELD(color), RT_FIELD(ints), RT_FIELD(byInt), RT_FIELD(byLong),
               RT_FIELD(inner), RT_FIELD(free), RT_FIELD(when))
RT_ROOT_RECORD(Node, RT_FIELD(v), RT_FIELD(child))
RT_ROOT_RECORD(WithProperties, RT_PROPERTY(i, SetI), RT_PROPERTY(l, SetL), RT_GETTER(Total),
               RT_FIELD(a))
}  // namespace mapper_fixture
