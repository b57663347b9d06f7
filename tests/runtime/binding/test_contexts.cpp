/*
 * Registers the members under the names that path lookup uses. The accessor names play no part:
 * atlas_ is registered as "AtlasProperty", so a path finds it as "Atlas" and not as "AtlasKind".
 */
#include "test_contexts.h"

#include "runtime/base/members.h"

namespace bindtest {

RT_ENUM_NAMES(eKind, BINDTEST_KIND_MEMBERS)

RT_RECORD(TestProfile, rt::binding::Context, RT_FIELD_AS("GoldProperty", gold_),
          RT_FIELD_AS("KindProperty", kind_), RT_FIELD_AS("AtlasProperty", atlas_))
RT_RECORD(TestItem, rt::binding::Context, RT_FIELD_AS("NameProperty", name_))
RT_RECORD(TestUser, rt::binding::Context, RT_FIELD(Profile), RT_FIELD_AS("ItemCollection", items_),
          RT_FIELD_AS("LevelProperty", level_))
RT_RECORD(TestGuestUser, TestUser, RT_FIELD_AS("VisitsProperty", visits_))
RT_RECORD(TestRoot, rt::binding::Context, RT_GETTER(MyData), RT_FIELD(Friend))

}  // namespace bindtest
