/*
 * Defines the type descriptions that the header declares: names for the two enums, and for the
 * described records their base and the members that can be found by name. The order of the entries
 * matters, because the tests expect a record's own members in this order. A member left out, such
 * as levelSets, cannot be looked up.
 */
#include "members_fixture.h"

#include "runtime/base/members.h"

namespace fixture {

// The same member list also declares the enum in the header, so names and values cannot drift
// apart.
RT_ENUM_NAMES(PetKind, PET_KIND_MEMBERS)
RT_ENUM_NAMES(Shade, SHADE_MEMBERS)
RT_OPAQUE_TYPE(Stamp, "Stamp")

RT_ROOT_RECORD(Item, RT_FIELD(id), RT_FIELD(name))
RT_ROOT_RECORD(BaseRes, RT_FIELD(result), RT_FIELD(serverTime))
// Registered under a name of its own: every test program also links the client, whose
// protocol has a LoginRes.
RT_RECORD_AS(LoginRes, "Fixture.LoginRes", BaseRes, RT_FIELD(userId), RT_FIELD(Nick),
             RT_FIELD(pet), RT_FIELD(rate), RT_FIELD(ratio), RT_FIELD(flag), RT_FIELD(small),
             RT_FIELD(big), RT_FIELD(letter), RT_FIELD(ids), RT_FIELD(bits), RT_FIELD(items),
             RT_FIELD(byKey), RT_FIELD(maybe), RT_FIELD(main), RT_PROPERTY(Level, SetLevel),
             RT_GETTER(Total), RT_FIELD(inlineItem), RT_FIELD(stamp))
RT_RECORD(QuietRes, BaseRes, RT_FIELD(quiet))
RT_ROOT_RECORD(Profile, RT_FIELD(userId), RT_FIELD(result), RT_FIELD(main),
               RT_PROPERTY(Nick, SetNick), RT_PROPERTY(Level, SetLevel), RT_FIELD(Total))
RT_ROOT_RECORD(PlainBase, RT_FIELD(a))
RT_RECORD(PolyDerived, PlainBase, RT_FIELD(b))
RT_RECORD(Multi, PlainBase, RT_FIELD(c))
RT_ROOT_RECORD(Flat, RT_FIELD(own), RT_FIELD(z), RT_PROPERTY(Z2, SetZ2))
RT_ROOT_RECORD(Holder, RT_FIELD(res), RT_FIELD(base), RT_GETTER(Fresh))
RT_ROOT_RECORD(Marker)
RT_RECORD_AS(NamedItem, "Fixture.NamedItem", Item)
RT_ROOT_RECORD(Node, RT_FIELD(value), RT_FIELD(next))

}  // namespace fixture
