/*
 * Checks that a registered class keeps its content through JSON by comparing texts, not objects.
 * Filler walks the type description and writes values drawn from one running counter.
 * ExpectRoundTrip writes the filled object as text, rebuilds it once from the parsed tree and once
 * from the text itself, and writes both results again. FilledInstance hands out an object filled
 * the same way.
 */
#include "round_trip_check.h"

#include <gtest/gtest.h>

#include <string>

#include "network/json/json_date_time.h"
#include "network/json/qm_net_function.h"
#include "network/messages/protocol_types.h"
#include "platform/ov_json.h"
#include "runtime/base/members_value.h"

namespace {

using Quenmar::Network::QmNetFunction;
using rt::TypeInfo;
using rt::TypeKind;

// Fills every member with a value that survives both reply paths: floats with a fraction
// (a whole number has no conversion to a float member on the dictionary path), enums with a
// declared member, records nested a few levels, lists and maps with two entries.
class Filler {
 public:
  void Fill(const TypeInfo& t, void* v, int depth) {
    // Counts each call, containers and records included, so a value depends on its place in the
    // walk: an Int32 reached by the second call gets 2 * 7 - 100 = -86.
    n_++;
    switch (t.Kind()) {
      case TypeKind::Bool: *static_cast<bool*>(v) = n_ % 2 == 0; return;
      case TypeKind::Int32: *static_cast<int32_t*>(v) = n_ * 7 - 100; return;
      case TypeKind::Int64: *static_cast<int64_t*>(v) = 1766600000000LL + n_; return;
      case TypeKind::Float: *static_cast<float*>(v) = 1.5f + n_; return;
      case TypeKind::Double: *static_cast<double*>(v) = 0.25 + n_; return;
      case TypeKind::String:
        *static_cast<std::string*>(v) = "t" + std::to_string(n_) + " \xc3\xa9\t\"";
        return;
      case TypeKind::Enum: {
        const auto& members = t.Enum()->DeclaredMembers();
        int64_t value = members.empty() ? 0 : members[n_ % members.size()].value;
        rt::WriteValue(rt::TypedRef{v, &t}, rt::Value::FromEnum(value, t));
        return;
      }
      case TypeKind::Nullable:
        Fill(*t.Element(), t.Nullable()->emplace(v), depth);
        return;
      case TypeKind::Pointer:
        // Ends the walk for types that point back to themselves: a pointer met at depth 0, 1 or 2
        // is filled, one at depth 3 is left as it is. Records pass their own depth on, so nesting
        // by value does not use up this limit.
        if (depth < 3) Fill(*t.Element(), t.Pointer()->emplace(v), depth + 1);
        return;
      case TypeKind::List: {
        t.List()->resize(v, 2);
        auto item = t.Element()->New();
        for (std::size_t i = 0; i < 2; i++) {
          Fill(*t.Element(), item.get(), depth + 1);
          t.List()->set(v, i, item.get());
          item = t.Element()->New();
        }
        return;
      }
      case TypeKind::Map: {
        for (int i = 0; i < 2; i++) {
          // The counter moves on between the keys, so number and text keys differ; equal keys
          // would share one entry.
          auto key = t.Key()->New();
          Fill(*t.Key(), key.get(), depth + 1);
          Fill(*t.Element(), t.Map()->findOrAdd(v, key.get()), depth + 1);
        }
        return;
      }
      case TypeKind::Record:
        for (const rt::MemberInfo* m : t.Members()) {
          if (!m->CanWrite()) continue;
          auto value = m->Type().New();
          Fill(m->Type(), value.get(), depth);
          // The member may be declared in a base class, so the write goes to its owner's part of
          // the object.
          m->Write(t.UpcastTo(v, m->Owner()), value.get());
        }
        return;
      case TypeKind::Opaque:
        // Opaque types have no members to walk. The ones handled here are recognised by the
        // address of their TypeInfo; others keep the value they were created with.
        if (&t == &rt::TypeOf<OVValue>()) {
          *static_cast<OVValue*>(v) = OVValue(int64_t{n_});
        } else if (&t == &rt::TypeOf<rt::DateTime>()) {
          *static_cast<rt::DateTime*>(v) =
              rt::DateTime(rt::DateTime::UnixEpochTicks + int64_t{n_} * 10'000'000,
                           rt::DateTimeKind::Utc);
        }
        return;
      default:
        return;
    }
  }

 private:
  int n_ = 0;
};

}  // namespace

void ExpectRoundTrip(const char* name) {
  SCOPED_TRACE(name);
  rt::Boxed original = rt::CreateInstance(name);
  // A failed ASSERT leaves only this function, so a caller looping over names goes on to the next
  // class.
  ASSERT_TRUE(original) << name << " is not registered";
  Filler().Fill(*original.type, original.object.get(), 0);
  std::string error;
  auto json = QmNetFunction::ToJson(rt::ConstRef(original.AsRef()), &error);
  ASSERT_TRUE(json) << name << ": " << error;

  auto tree = OVJson::Parse(*json);
  ASSERT_TRUE(tree.value) << name << ": " << tree.error;
  rt::Boxed viaDictionary = QmNetFunction::ToObjectByDic(*original.type, *tree.value);
  ASSERT_TRUE(viaDictionary) << name << " on the dictionary path: " << *json;
  EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(viaDictionary.AsRef())), *json) << name;

  rt::Boxed viaText = QmNetFunction::ToObject(*original.type, *json, &error);
  ASSERT_TRUE(viaText) << name << " on the text path: " << error;
  EXPECT_EQ(QmNetFunction::ToJson(rt::ConstRef(viaText.AsRef())), *json) << name;

  // A fresh instance writes every list, map, text and record as null.
  rt::Boxed fresh = rt::CreateInstance(name);
  auto empty = QmNetFunction::ToJson(rt::ConstRef(fresh.AsRef()));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->find("[]"), std::string::npos) << name << ": " << *empty;
  // Starts at 1 because a class without members is written as "{}" in full, which is not a nested
  // empty record.
  EXPECT_EQ(empty->find("{}", 1), std::string::npos) << name << ": " << *empty;
  // Without members the filled and the fresh text are equal, so they are not compared.
  if (!original.type->Members().empty()) {
    EXPECT_NE(*empty, *json) << name;
  }
}

rt::Boxed FilledInstance(const char* name) {
  rt::Boxed made = rt::CreateInstance(name);
  if (made) Filler().Fill(*made.type, made.object.get(), 0);
  return made;
}
