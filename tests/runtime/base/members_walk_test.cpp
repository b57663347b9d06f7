// A small JSON writer and reader written once over the member descriptions, as the object mapper
// will be: it shows that the descriptions carry everything such a mapper needs (kinds, members,
// list, map, pointer and optional operations, enum tables) and round-trips a nested record.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "members_fixture.h"
#include "runtime/base/members_value.h"

namespace {

using nlohmann::json;
using namespace fixture;

json Write(rt::ConstRef v);

// JSON object keys are text, so a number key is spelled in decimal: -4 becomes "-4". The key has
// to be text or an integer within int64, since the optional is dereferenced without a check.
std::string KeyText(rt::ConstRef key) {
  rt::Value k = rt::ReadValue(key);
  if (auto* s = k.AsString()) return *s;
  return std::to_string(*k.AsInt64());
}

// Recurses by type kind: containers and records hand each part back to Write, and scalars end the
// recursion in the default branch. Visited objects are not tracked, so the pointers must not form
// a cycle.
json Write(rt::ConstRef v) {
  const rt::TypeInfo& t = *v.type;
  switch (t.Kind()) {
    case rt::TypeKind::List: {
      json out = json::array();
      const rt::ListOps& ops = *t.List();
      // One buffer serves the whole list, as Write has finished with it before the next get.
      auto item = t.Element()->New();
      for (std::size_t i = 0; i < ops.size(v.ptr); i++) {
        ops.get(v.ptr, i, item.get());
        out.push_back(Write({item.get(), t.Element()}));
      }
      return out;
    }
    case rt::TypeKind::Map: {
      json out = json::object();
      t.Map()->forEach(v.ptr, [&](const void* k, const void* val) {
        out[KeyText({k, t.Key()})] = Write({val, t.Element()});
        return true;
      });
      return out;
    }
    case rt::TypeKind::Pointer: {
      // The reference brings a type of its own, and Write follows that instead of the declared
      // element type. A null pointer becomes JSON null and so keeps its place in a list.
      rt::TypedRef target = t.Pointer()->dynamicTarget(v.ptr);
      return target ? Write(target) : json(nullptr);
    }
    case rt::TypeKind::Nullable: {
      const void* inner = t.Nullable()->get(v.ptr);
      return inner ? Write({inner, t.Element()}) : json(nullptr);
    }
    case rt::TypeKind::Record: {
      json out = json::object();
      for (const rt::MemberInfo* m : t.Members()) {
        // Copying into a fresh value treats fields and properties alike, which is how the
        // read-only Total gets written.
        auto value = m->Type().New();
        if (rt::GetMember(v, *m, rt::TypedRef{value.get(), &m->Type()})) {
          out[m->Name()] = Write({value.get(), &m->Type()});
        }
      }
      return out;
    }
    case rt::TypeKind::Opaque:
      return nullptr;  // not this writer's business
    default: {
      rt::Value s = rt::ReadValue(v);
      if (auto b = s.AsBool()) return *b;
      if (auto* str = s.AsString()) return *str;
      // Has to come before AsInt64: for 1ULL << 63 that accessor gives nullopt, and the number
      // would end up at AsDouble.
      if (s.GetKind() == rt::Value::Kind::UInt64) return *s.AsUInt64();
      if (auto i = s.AsInt64()) return *i;
      return *s.AsDouble();
    }
  }
}

rt::Value Scalar(const json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_string()) return j.get<std::string>();
  // Unsigned is asked first because is_number_integer is true for unsigned numbers too, and
  // int64_t cannot hold 1ULL << 63.
  if (j.is_number_unsigned()) return j.get<uint64_t>();
  if (j.is_number_integer()) return j.get<int64_t>();
  if (j.is_number_float()) return j.get<double>();
  return {};
}

// The mirror of Write: the target's type, not the JSON, picks the branch. It returns false at the
// first part that does not convert and leaves what was read up to then in place.
bool Read(const json& j, rt::TypedRef v) {
  const rt::TypeInfo& t = *v.type;
  switch (t.Kind()) {
    case rt::TypeKind::List: {
      const rt::ListOps& ops = *t.List();
      ops.clear(v.ptr);
      for (const json& item : j) {
        // A new value for each element, unlike the shared buffer in Write, so a member missing
        // from this element's JSON cannot keep the previous element's value.
        auto value = t.Element()->New();
        if (!Read(item, {value.get(), t.Element()})) return false;
        ops.append(v.ptr, value.get());
      }
      return true;
    }
    case rt::TypeKind::Map: {
      for (const auto& [key, item] : j.items()) {
        auto k = t.Key()->New();
        // Turns KeyText around: "-4" goes through stoll to -4, and WriteValue then converts it to
        // the key type. stoll throws on text that does not begin with a number.
        rt::Value keyValue = t.Key()->Kind() == rt::TypeKind::String
                                 ? rt::Value(key)
                                 : rt::Value(static_cast<int64_t>(std::stoll(key)));
        if (!rt::WriteValue({k.get(), t.Key()}, keyValue)) return false;
        if (!Read(item, {t.Map()->findOrAdd(v.ptr, k.get()), t.Element()})) return false;
      }
      return true;
    }
    case rt::TypeKind::Pointer:
      if (j.is_null()) {
        t.Pointer()->reset(v.ptr);
        return true;
      }
      return Read(j, {t.Pointer()->emplace(v.ptr), t.Element()});
    case rt::TypeKind::Nullable:
      if (j.is_null()) return rt::WriteValue(v, rt::Value());
      return Read(j, {t.Nullable()->emplace(v.ptr), t.Element()});
    case rt::TypeKind::Record:
      for (const auto& [key, item] : j.items()) {
        const rt::MemberInfo* m = t.FindMember(key);
        // Total is read-only, so its written value is skipped here, as are unknown names. A null
        // leaves the member as it is.
        if (!m || !m->CanWrite() || item.is_null()) continue;
        // A member that can be referenced is filled in place; otherwise the value is built aside
        // and handed to SetMember.
        if (rt::TypedRef field = rt::FieldRef(v, *m)) {
          if (!Read(item, field)) return false;
          continue;
        }
        auto value = m->Type().New();
        if (!Read(item, {value.get(), &m->Type()})) return false;
        rt::SetMember(v, *m, rt::ConstRef{value.get(), &m->Type()});
      }
      return true;
    case rt::TypeKind::Opaque:
      return true;
    default:
      return rt::WriteValue(v, Scalar(j));
  }
}

TEST(MembersWalk, GenericJsonRoundTrip) {
  LoginRes src;
  src.userId = 12;
  src.result = 1;
  src.Nick = "Mia";
  src.pet = PetKind::Cat;
  src.rate = 0.5f;
  src.ratio = -2.25;
  src.flag = true;
  src.small = 9;
  src.big = 1ULL << 63;
  src.letter = u'z';
  src.ids = {3, 1, 2};
  src.bits = {true, false};
  src.items = {std::make_shared<Item>(Item{1, "one"}), nullptr};
  src.byKey[-4] = Item{4, "four"};
  src.maybe = 6;
  src.main = std::make_shared<Item>(Item{2, "two"});
  src.SetLevel(8);
  src.inlineItem = Item{5, "five"};

  json j = Write(rt::RefOf(src));
  EXPECT_EQ(j["pet"], 1);     // enums as numbers
  EXPECT_EQ(j["Total"], 20);  // read-only property written
  EXPECT_EQ(j["items"][1], nullptr);
  EXPECT_EQ(j["byKey"]["-4"]["name"], "four");
  EXPECT_EQ(j["big"], 1ULL << 63);

  LoginRes back;
  // Going through text drops the original number kinds: the parser returns 12 as unsigned, so a
  // signed member such as userId must accept it.
  ASSERT_TRUE(Read(json::parse(j.dump()), rt::RefOf(back)));
  EXPECT_TRUE(rt::DeepEquals(rt::RefOf(src), rt::RefOf(back))) << j.dump();
  EXPECT_EQ(back.Level(), 8);
  EXPECT_NE(back.main, src.main);  // read into new objects
  EXPECT_EQ(back.items[1], nullptr);
}

}  // namespace
