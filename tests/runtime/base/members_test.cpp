/*
 * Checks run-time access to C++ objects through their descriptions, using the fixture records.
 * RefOf pairs an object's address with its TypeInfo; members found there by name are then read,
 * written, copied by name, compared in depth or reached through dotted paths. Much of this works
 * on untyped pointers, so the tests concentrate on what keeps that correct: exact type matches,
 * base classes at an offset, dynamic types, and refusal instead of conversion. A global registry
 * also maps names to types and creates instances.
 */
#include "runtime/base/members.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "members_fixture.h"

namespace {

using namespace fixture;

std::vector<std::string> Names(const rt::TypeInfo& t) {
  std::vector<std::string> out;
  for (const rt::MemberInfo* m : t.Members()) out.push_back(m->Name());
  return out;
}

TEST(Members, OwnMembersInDeclarationOrderThenInherited) {
  const rt::TypeInfo& t = rt::TypeOf<LoginRes>();
  EXPECT_EQ(t.Name(), "Fixture.LoginRes");
  EXPECT_EQ(t.Base(), &rt::TypeOf<BaseRes>());
  EXPECT_EQ(Names(t),
            (std::vector<std::string>{
                "userId", "Nick",   "pet",   "rate",       "ratio", "flag",   "small",
                "big",    "letter", "ids",   "bits",       "items", "byKey",  "maybe",
                "main",   "Level",  "Total", "inlineItem", "stamp", "result", "serverTime"}));
  // The 21 names above less the two that come from BaseRes.
  EXPECT_EQ(t.OwnMemberCount(), 19u);
  // The owner is the class that describes the member, not the class it was looked up on.
  EXPECT_EQ(&t.FindMember("result")->Owner(), &rt::TypeOf<BaseRes>());
  EXPECT_EQ(&t.FindMember("userId")->Owner(), &t);
}

TEST(Members, RecordsWithoutOwnMembers) {
  EXPECT_TRUE(rt::TypeOf<Marker>().Members().empty());
  const rt::TypeInfo& named = rt::TypeOf<NamedItem>();
  EXPECT_EQ(named.Name(), "Fixture.NamedItem");
  EXPECT_EQ(rt::FindType("Fixture.NamedItem"), &named);
  // The name given to RT_RECORD_AS replaces the class name; the type is not registered under both.
  EXPECT_EQ(rt::FindType("NamedItem"), nullptr);
  EXPECT_EQ(Names(named), (std::vector<std::string>{"id", "name"}));
  EXPECT_EQ(named.OwnMemberCount(), 0u);
  NamedItem item;
  EXPECT_TRUE(rt::SetMemberAs<int32_t>(rt::RefOf(item), "id", 3));
  EXPECT_EQ(item.id, 3);
}

TEST(Members, KindsTypesAndAccess) {
  struct Case {
    const char* member;
    const char* type;
    rt::TypeKind kind;
    bool property, canWrite;
  } cases[] = {
      {"userId", "int", rt::TypeKind::Int32, false, true},
      {"Nick", "string", rt::TypeKind::String, false, true},
      {"pet", "PetKind", rt::TypeKind::Enum, false, true},
      {"small", "byte", rt::TypeKind::Byte, false, true},
      {"big", "ulong", rt::TypeKind::UInt64, false, true},
      {"letter", "char", rt::TypeKind::Char, false, true},
      {"ids", "List<int>", rt::TypeKind::List, false, true},
      {"bits", "List<bool>", rt::TypeKind::List, false, true},
      {"items", "List<Item>", rt::TypeKind::List, false, true},
      {"byKey", "Dictionary<long,Item>", rt::TypeKind::Map, false, true},
      {"maybe", "int?", rt::TypeKind::Nullable, false, true},
      {"main", "Item", rt::TypeKind::Pointer, false, true},
      {"inlineItem", "Item", rt::TypeKind::Record, false, true},
      {"stamp", "Stamp", rt::TypeKind::Opaque, false, true},
      {"Level", "int", rt::TypeKind::Int32, true, true},
      {"Total", "int", rt::TypeKind::Int32, true, false},
  };
  const rt::TypeInfo& t = rt::TypeOf<LoginRes>();
  for (const auto& c : cases) {
    const rt::MemberInfo* m = t.FindMember(c.member);
    ASSERT_NE(m, nullptr) << c.member;
    EXPECT_EQ(m->Type().Name(), c.type) << c.member;
    EXPECT_EQ(m->Type().Kind(), c.kind) << c.member;
    EXPECT_EQ(m->IsProperty(), c.property) << c.member;
    EXPECT_TRUE(m->CanRead()) << c.member;
    EXPECT_EQ(m->CanWrite(), c.canWrite) << c.member;
    // A member is found either as a field or as a property, and the lookup for the other sort must
    // return null.
    EXPECT_EQ(c.property ? t.FindProperty(c.member) : t.FindField(c.member), m) << c.member;
    EXPECT_EQ(c.property ? t.FindField(c.member) : t.FindProperty(c.member), nullptr) << c.member;
  }
  EXPECT_EQ(t.FindMember("userid"), nullptr);  // names are case-sensitive
  // levelSets is a public field but is not listed in the description, so it does not exist for
  // lookups.
  EXPECT_EQ(t.FindMember("levelSets"), nullptr);
  // Types are compared by address, which works only if a C++ type has a single TypeInfo wherever
  // it is asked for.
  EXPECT_EQ(&t.FindMember("main")->Type(), &rt::TypeOf<std::shared_ptr<Item>>());
}

TEST(Members, TypedAccessThroughBasesAtAnOffset) {
  Multi multi;
  multi.a = 41;
  rt::TypedRef ref = rt::RefOf(multi);
  // Makes sure the case is a real one: Padding comes first in Multi, so its PlainBase part lies at
  // another address. If both were equal, the checks below would pass even with the base offset
  // ignored.
  ASSERT_NE(static_cast<void*>(static_cast<PlainBase*>(&multi)), static_cast<void*>(&multi));
  EXPECT_EQ(rt::GetMemberAs<int64_t>(ref, "a"), 41);
  EXPECT_TRUE(rt::SetMemberAs<int64_t>(ref, "a", int64_t{42}));
  EXPECT_EQ(multi.a, 42);
  EXPECT_EQ(multi.pad[0], 7);  // the write went to the right subobject
  EXPECT_TRUE(rt::SetMemberAs<int32_t>(ref, "c", 5));
  EXPECT_EQ(multi.c, 5);
  // Exact types only.
  EXPECT_EQ(rt::GetMemberAs<int32_t>(ref, "a"), std::nullopt);
  // Refused although 1 would fit into the 64-bit field: there is no numeric conversion, and the
  // caller has to name the member's exact type.
  EXPECT_FALSE(rt::SetMemberAs<int32_t>(ref, "a", 1));
  EXPECT_FALSE(rt::SetMemberAs<int32_t>(ref, "nothing", 1));

  PolyDerived poly;  // derived class with a vtable over a base without one
  rt::TypedRef p = rt::RefOf(poly);
  EXPECT_TRUE(rt::SetMemberAs<int64_t>(p, "a", int64_t{9}));
  EXPECT_EQ(poly.a, 9);
  const rt::MemberInfo* a = p.type->FindMember("a");
  rt::TypedRef field = rt::FieldRef(p, *a);
  EXPECT_EQ(field.ptr, &poly.a);
  EXPECT_EQ(field.type, &rt::TypeOf<int64_t>());
  // A member of another record does not apply.
  Item item;
  // Item does not derive from PlainBase, so using the offset of a on it would touch unrelated
  // memory. The result must be an empty reference.
  EXPECT_FALSE(rt::FieldRef(rt::RefOf(item), *a));
  int64_t out = 0;
  EXPECT_FALSE(rt::GetMember(rt::RefOf(item), *a, rt::TypedRef{&out, &rt::TypeOf<int64_t>()}));
}

TEST(Members, InheritedMembersOfAnUndescribedBaseAtAnOffset) {
  Flat flat;
  rt::TypedRef ref = rt::RefOf(flat);
  // Mixin has no description of its own, so Flat lists z and Z2 itself and they count as members
  // of Flat, placed where its entries put them.
  EXPECT_EQ(Names(*ref.type), (std::vector<std::string>{"own", "z", "Z2"}));
  EXPECT_TRUE(rt::SetMemberAs<int32_t>(ref, "z", 21));
  EXPECT_EQ(flat.z, 21);
  // The getter doubles z, 21 * 2 = 42. Below, the setter halves, so writing 10 stores 5.
  EXPECT_EQ(rt::GetMemberAs<int32_t>(ref, "Z2"), 42);
  EXPECT_TRUE(rt::SetMemberAs<int32_t>(ref, "Z2", 10));
  EXPECT_EQ(flat.z, 5);
  // Padding lies before Mixin, so an access that missed the offset could have overwritten these
  // values.
  EXPECT_EQ(flat.pad[0], 7);
  EXPECT_EQ(flat.pad[2], 7);
}

TEST(Members, DottedPaths) {
  Holder h;
  h.res.main = std::make_shared<Item>(Item{4, "four"});
  // The pointer is declared as BaseRes but holds a LoginRes, so base.userId resolves only if the
  // path follows the object's real class.
  h.base = std::make_shared<LoginRes>();
  rt::TypedRef root = rt::RefOf(h);
  struct Case {
    const char* path;
    const char* member;  // null: no member
  } cases[] = {
      {"res", "res"},
      {"res.userId", "userId"},
      {"res.main.name", "name"},
      {"res.result", "result"},
      {"base.userId", "userId"},  // the pointer's dynamic class
      {"Fresh.id", "id"},
      {"res.nope", nullptr},
      {"res.userId.x", nullptr},
      {"res..userId", nullptr},
      {"", nullptr},
      {"res.maybe.x", nullptr},
      {"res.Level.x", nullptr},
      {"res.inlineItem.id", "id"},
  };
  for (const auto& c : cases) {
    rt::MemberPath p = rt::ResolveMemberPath(root, c.path);
    if (!c.member) {
      // A path fails as a whole on an unknown name, an empty segment, or a further step into a
      // value without members, such as an int or an empty optional.
      EXPECT_FALSE(p) << c.path;
      continue;
    }
    ASSERT_TRUE(p) << c.path;
    EXPECT_STREQ(p.member->Name(), c.member) << c.path;
  }
  rt::MemberPath name = rt::ResolveMemberPath(root, "res.main.name");
  // The owner is the record holding the last member, here the very Item that h points to and not a
  // copy, so the write below reaches h.
  EXPECT_EQ(name.owner.ptr, h.res.main.get());
  EXPECT_TRUE(rt::SetMemberAs<std::string>(name.owner, "name", std::string("renamed")));
  EXPECT_EQ(h.res.main->name, "renamed");
  // Fresh makes a new Item on each call and nobody else owns it. The MemberPath has to hold on to
  // it, or owner.ptr would dangle by the time the name is read.
  rt::MemberPath fresh = rt::ResolveMemberPath(root, "Fresh.name");
  EXPECT_EQ(rt::GetMemberAs<std::string>(fresh.owner, "name"), "fresh");  // kept alive
  h.res.main.reset();
  EXPECT_FALSE(rt::ResolveMemberPath(root, "res.main.name"));  // none on the way
}

TEST(Members, PropertiesGoThroughGetterAndSetter) {
  LoginRes res;
  res.userId = 10;
  rt::TypedRef ref = rt::RefOf(res);
  EXPECT_EQ(rt::GetMemberAs<int32_t>(ref, "Level"), 1);
  EXPECT_TRUE(rt::SetMemberAs<int32_t>(ref, "Level", 4));
  EXPECT_EQ(res.Level(), 4);
  // Shows that the write went through SetLevel and did not store into level_ directly.
  EXPECT_EQ(res.levelSets, 1);
  // Computed by the getter from current values: userId 10 plus level 4.
  EXPECT_EQ(rt::GetMemberAs<int32_t>(ref, "Total"), 14);
  EXPECT_FALSE(rt::SetMemberAs<int32_t>(ref, "Total", 3));  // read-only
  const rt::MemberInfo* level = ref.type->FindMember("Level");
  EXPECT_FALSE(rt::FieldRef(ref, *level));  // no address for a property
}

TEST(Members, DynamicTypeOfAPolymorphicFamily) {
  std::shared_ptr<BaseRes> base = std::make_shared<LoginRes>();
  // The static type is BaseRes; the virtual description function leads to LoginRes, whose members
  // can then be set through this reference.
  rt::TypedRef ref = rt::RefOf(*base);
  EXPECT_EQ(ref.type, &rt::TypeOf<LoginRes>());
  EXPECT_TRUE(rt::SetMemberAs<int32_t>(ref, "userId", 3));
  EXPECT_TRUE(rt::SetMemberAs<int32_t>(ref, "result", 200));
  EXPECT_EQ(static_cast<LoginRes&>(*base).userId, 3);
  EXPECT_EQ(base->result, 200);
  const rt::TypeInfo& ptrType = rt::TypeOf<std::shared_ptr<BaseRes>>();
  EXPECT_EQ(ptrType.Pointer()->dynamicTarget(&base).type, &rt::TypeOf<LoginRes>());
  QuietRes quiet;
  EXPECT_EQ(rt::RefOf(quiet).type, &rt::TypeOf<QuietRes>());
  // QuietRes does not override the virtual description, so through a BaseRes reference it is
  // described as BaseRes and its own member quiet is out of reach.
  EXPECT_EQ(rt::RefOf(static_cast<BaseRes&>(quiet)).type, &rt::TypeOf<BaseRes>());
  EXPECT_TRUE(rt::TypeOf<LoginRes>().DerivesFrom(rt::TypeOf<BaseRes>()));
  EXPECT_FALSE(rt::TypeOf<BaseRes>().DerivesFrom(rt::TypeOf<LoginRes>()));
}

TEST(Members, ContainerOperations) {
  LoginRes res;
  rt::TypedRef ref = rt::RefOf(res);
  const rt::TypeInfo& t = *ref.type;

  rt::TypedRef bits = rt::FieldRef(ref, *t.FindMember("bits"));
  // The operations take void pointers, so each argument must point to exactly the element type: a
  // bool here, an int64_t key and an Item for the map below.
  const rt::ListOps& list = *bits.type->List();
  bool on = true;
  list.append(bits.ptr, &on);
  list.resize(bits.ptr, 3);
  // Append gives {true}, the resize adds two false elements, and this sets the last of them.
  list.set(bits.ptr, 2, &on);
  EXPECT_EQ(res.bits, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(list.at(bits.ptr, 0), nullptr);  // packed: no element address

  rt::TypedRef items = rt::FieldRef(ref, *t.FindMember("items"));
  items.type->List()->resize(items.ptr, 1);
  // Growing the list leaves a null shared_ptr in the slot. Its emplace creates the Item, stores it
  // there and returns the address of the new object.
  auto* slot = items.type->List()->at(items.ptr, 0);
  const rt::TypeInfo& ptr = *items.type->Element();
  auto* item = static_cast<Item*>(ptr.Pointer()->emplace(slot));
  item->id = 5;
  ASSERT_EQ(res.items.size(), 1u);
  EXPECT_EQ(res.items[0]->id, 5);

  rt::TypedRef byKey = rt::FieldRef(ref, *t.FindMember("byKey"));
  const rt::MapOps& map = *byKey.type->Map();
  int64_t k1 = 9, k2 = 3;
  Item a{1, "a"};
  EXPECT_TRUE(map.insert(byKey.ptr, &k1, &a));
  // An existing key makes insert return false.
  EXPECT_FALSE(map.insert(byKey.ptr, &k1, &a));
  // Key 3 is missing, so findOrAdd adds a default Item and returns its address inside the map,
  // where the name can be filled in.
  static_cast<Item*>(map.findOrAdd(byKey.ptr, &k2))->name = "b";
  EXPECT_EQ(res.byKey.at(3).name, "b");
  EXPECT_EQ(map.find(byKey.ptr, &k1), &res.byKey.at(9));
  std::vector<int64_t> keys;
  map.forEach(byKey.ptr, [&](const void* k, const void*) {
    keys.push_back(*static_cast<const int64_t*>(k));
    return true;
  });
  // Key order, not insertion order: 9 went in first.
  EXPECT_EQ(keys, (std::vector<int64_t>{3, 9}));

  rt::TypedRef maybe = rt::FieldRef(ref, *t.FindMember("maybe"));
  // Null stands for an empty optional; emplace creates the value and returns where it is stored.
  EXPECT_EQ(maybe.type->Nullable()->get(maybe.ptr), nullptr);
  *static_cast<int32_t*>(maybe.type->Nullable()->emplace(maybe.ptr)) = 8;
  EXPECT_EQ(res.maybe, 8);
}

TEST(Members, CopyByNameBetweenDifferentClasses) {
  LoginRes src;
  src.userId = 77;
  src.result = 5;  // int field; Profile::result is 64-bit: not copied
  src.Nick = "Ann";
  src.SetLevel(6);
  src.main = std::make_shared<Item>(Item{1, "x"});
  Profile dest;
  // A value the source does not have, so that a skipped member can be told from a copied one.
  dest.result = -1;
  int copied = rt::CopyMembersByName(rt::RefOf(dest), rt::RefOf(src));
  EXPECT_EQ(dest.userId, 77);     // field -> field
  EXPECT_EQ(dest.result, -1);     // int -> long: skipped
  EXPECT_EQ(dest.Nick(), "Ann");  // field -> property, through the setter
  EXPECT_EQ(dest.nickSets, 1);
  EXPECT_EQ(dest.Level(), 6);      // property -> property
  EXPECT_EQ(dest.Total, 77 + 6);   // read-only property -> field
  EXPECT_EQ(dest.main, src.main);  // shallow: the same object
  // userId, Nick, Level, Total and main; result does not count because its types differ.
  EXPECT_EQ(copied, 5);

  // Back the other way: Profile's property Nick into LoginRes's field Nick; Total not writable.
  LoginRes back;
  dest.SetNick("Bo");
  rt::CopyMembersByName(rt::RefOf(back), rt::RefOf(dest));
  EXPECT_EQ(back.Nick, "Bo");
  EXPECT_EQ(back.userId, 77);
  // dest.result is still -1, so the 0 shows that long to int is skipped as well.
  EXPECT_EQ(back.result, 0);

  // An empty reference on either side copies nothing and returns 0.
  EXPECT_EQ(rt::CopyMembersByName(rt::TypedRef{}, rt::RefOf(src)), 0);
  EXPECT_EQ(rt::CopyMembersByName(rt::RefOf(dest), rt::ConstRef{}), 0);
}

TEST(Members, CopyByNameReachesInheritedMembers) {
  PolyDerived src;
  src.a = 12;
  src.b = 3;
  Multi dest;
  // Only a exists in both classes. It sits in a base of each, under different layouts, so source
  // and destination need their own offsets.
  EXPECT_EQ(rt::CopyMembersByName(rt::RefOf(dest), rt::RefOf(src)), 1);
  EXPECT_EQ(dest.a, 12);
  EXPECT_EQ(dest.pad[2], 7);
}

TEST(Members, DeepEquals) {
  // Each call creates its own Items, so two results are equal only if the comparison follows the
  // pointers and looks at contents.
  auto make = [] {
    LoginRes r;
    r.userId = 1;
    r.ids = {1, 2};
    r.items = {std::make_shared<Item>(Item{1, "a"})};
    r.byKey[4] = Item{4, "d"};
    r.main = std::make_shared<Item>(Item{2, "b"});
    r.ratio = std::nan("");
    r.stamp.ms = 1000;
    return r;
  };
  LoginRes a = make(), b = make();
  EXPECT_TRUE(rt::DeepEquals(rt::RefOf(a), rt::RefOf(b)));  // NaN equals NaN, as the library's
  struct Change {
    const char* what;
    void (*apply)(LoginRes&);
  } changes[] = {
      {"field", [](LoginRes& r) { r.userId = 2; }},
      {"inherited", [](LoginRes& r) { r.serverTime = 1; }},
      {"list item", [](LoginRes& r) { r.ids[1] = 3; }},
      {"list length", [](LoginRes& r) { r.ids.push_back(0); }},
      {"pointed-to item", [](LoginRes& r) { r.items[0]->name = "z"; }},
      {"none pointer", [](LoginRes& r) { r.main.reset(); }},
      {"map value", [](LoginRes& r) { r.byKey[4].id = 0; }},
      {"map key",
       [](LoginRes& r) {
         // Size and value stay the same and only the key moves from 4 to 5, which a comparison of
         // the values alone would miss.
         r.byKey.clear();
         r.byKey[5] = Item{4, "d"};
       }},
      {"extra map key", [](LoginRes& r) { r.byKey[6] = Item{}; }},
      {"optional", [](LoginRes& r) { r.maybe = 0; }},
      {"property", [](LoginRes& r) { r.SetLevel(3); }},
      {"opaque", [](LoginRes& r) { r.stamp.ms = 1; }},
  };
  for (const auto& c : changes) {
    // Starts from a new object each time, so a difference comes from this one change. The optional
    // case sets 0, which must differ from holding nothing.
    LoginRes changed = make();
    c.apply(changed);
    EXPECT_FALSE(rt::DeepEquals(rt::RefOf(a), rt::RefOf(changed))) << c.what;
  }
  Item item;
  EXPECT_FALSE(rt::DeepEquals(rt::RefOf(a), rt::RefOf(item)));
  // Two empty references are equal, while an empty one never equals an object.
  EXPECT_TRUE(rt::DeepEquals(rt::ConstRef{}, rt::ConstRef{}));
  EXPECT_FALSE(rt::DeepEquals(rt::RefOf(a), rt::ConstRef{}));
}

TEST(Members, DeepEqualsEndsOnCycles) {
  auto x = std::make_shared<Node>();
  auto y = std::make_shared<Node>();
  x->next = x;
  y->next = y;
  // Both nodes have the same value and shape, yet the result is false: a comparison that cannot
  // finish is reported as unequal.
  EXPECT_FALSE(rt::DeepEquals(rt::RefOf(*x), rt::RefOf(*y)));  // refused, not endless
  // Each node owns itself through next; without these resets neither would be freed.
  x->next.reset();
  y->next.reset();
}

TEST(Members, RegistryCreatesByName) {
  const rt::TypeInfo* t = rt::FindType("Fixture.LoginRes");
  EXPECT_EQ(t, &rt::TypeOf<LoginRes>());
  EXPECT_EQ(rt::FindType("fixture.loginres"), nullptr);
  EXPECT_EQ(rt::FindType("Nope"), nullptr);
  rt::Boxed obj = rt::CreateInstance("Fixture.LoginRes");
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj.type, t);
  // Level is 1 only if the constructor ran; zeroed memory would give 0.
  EXPECT_EQ(rt::GetMemberAs<int32_t>(obj.AsRef(), "Level"), 1);  // constructed defaults
  EXPECT_TRUE(rt::SetMemberAs<std::string>(obj.AsRef(), "Nick", std::string("n")));
  EXPECT_EQ(static_cast<LoginRes*>(obj.object.get())->Nick, "n");
  EXPECT_FALSE(rt::CreateInstance("Nope"));
  // The name is taken, so the call returns false and the lookup below still finds LoginRes.
  EXPECT_FALSE(rt::RegisterType("Fixture.LoginRes", &Item::StaticTypeInfo));  // first one stays
  EXPECT_EQ(rt::FindType("Fixture.LoginRes"), t);
}

TEST(Members, RegisteredNamesListEveryTypeOnceInNameOrder) {
  const std::vector<std::string> names = rt::RegisteredTypeNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // In a sorted list duplicates are neighbours, so finding no equal pair means that every name is
  // unique.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  EXPECT_EQ(std::count(names.begin(), names.end(), "Fixture.LoginRes"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Fixture.NamedItem"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "NamedItem"), 0);
  // A name registered later shows up too.
  EXPECT_TRUE(rt::RegisterType("Fixture.LateName", &Item::StaticTypeInfo));
  const std::vector<std::string> later = rt::RegisteredTypeNames();
  // names is a separate copy taken before the registration, so the new list must be longer by
  // exactly one.
  EXPECT_EQ(later.size(), names.size() + 1);
  EXPECT_EQ(std::count(later.begin(), later.end(), "Fixture.LateName"), 1);
}

}  // namespace
