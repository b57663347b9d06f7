/*
 * Fills records with recognisable values through their runtime type information and checks that
 * they survive the network mappers. RoundTripsByName makes two instances of a registered type, one
 * left new and one filled by FillSample, and sends both through JSON text and through the body
 * dictionary. Filler walks the members recursively and draws its values from one counter, so a
 * swapped pair of members shows as well as a lost one. The checks return an AssertionResult that
 * names the step that failed, to which the type and the instance are added.
 */
#include "group_b_checks.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/json/qm_net_function.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/protocol_types.h"
#include "platform/ov_value.h"
#include "../round_trip_check.h"

namespace group_b {

using Quenmar::Network::QmNetFunction;

namespace {

class Filler {
 public:
  void Value(const rt::TypeInfo& type, void* at, int depth) {
    // Containers and records take a number as well, so values differ but are not consecutive: a
    // list that gets 3 gives its int item 1004.
    const int n = ++counter_;
    switch (type.Kind()) {
      case rt::TypeKind::Bool:
        *static_cast<bool*>(at) = true;
        break;
      case rt::TypeKind::Int32:
        *static_cast<int32_t*>(at) = 1000 + n;
        break;
      // Past 32 bits, so a long read as an int would show.
      case rt::TypeKind::Int64:
        *static_cast<int64_t*>(at) = 5000000000LL + n;
        break;
      // Halves and quarters are exact in binary, so a difference after the round trip comes from
      // the mapper and not from rounding.
      case rt::TypeKind::Float:
        *static_cast<float*>(at) = static_cast<float>(n) + 0.5f;
        break;
      case rt::TypeKind::Double:
        *static_cast<double*>(at) = n + 0.25;
        break;
      case rt::TypeKind::String:
        *static_cast<std::string*>(at) = "t" + std::to_string(n);
        break;
      case rt::TypeKind::Enum:
        Enum(type, at);
        break;
      case rt::TypeKind::Record:
        Record(rt::TypedRef{at, &type}, depth);
        break;
      case rt::TypeKind::Pointer:
        // The one place where depth goes down, which ends the recursion for records that point to
        // their own kind. At depth 0 the pointer stays null; a list of pointers then still gets
        // one entry, a null one.
        if (depth > 0) Value(*type.Element(), type.Pointer()->emplace(at), depth - 1);
        break;
      case rt::TypeKind::Nullable:
        Value(*type.Element(), type.Nullable()->emplace(at), depth);
        break;
      case rt::TypeKind::List: {
        std::shared_ptr<void> item = type.Element()->New();
        Value(*type.Element(), item.get(), depth);
        type.List()->append(at, item.get());
        break;
      }
      case rt::TypeKind::Map: {
        std::shared_ptr<void> key = type.Key()->New();
        // The key is filled before the value and so has the lower number: a map that gets 5 holds
        // 1006 -> 1007 for int keys and values.
        Value(*type.Key(), key.get(), depth);
        std::shared_ptr<void> value = type.Element()->New();
        Value(*type.Element(), value.get(), depth);
        type.Map()->insert(at, key.get(), value.get());
        break;
      }
      case rt::TypeKind::Opaque:
        // The null pointer merely selects the type information of OVValue. An opaque member of
        // another type keeps its default, since its layout is unknown here.
        if (&type == &RtTypeInfo(static_cast<const OVValue*>(nullptr))) {
          *static_cast<OVValue*>(at) = OVValue("v" + std::to_string(n));
        }
        break;
      default:
        break;
    }
  }

  void Record(rt::TypedRef obj, int depth) {
    for (const rt::MemberInfo* m : obj.type->Members()) {
      if (!m->IsField()) continue;
      // A member may be declared in a base class, and its address is taken from the part of the
      // object that belongs to that class.
      void* owner = obj.type->UpcastTo(obj.ptr, m->Owner());
      Value(m->Type(), m->FieldAddress(owner), depth);
    }
  }

 private:
  // The last declared member: not the default 0 wherever the enum has more than one member.
  static void Enum(const rt::TypeInfo& type, void* at) {
    const auto& members = type.Enum()->DeclaredMembers();
    // An enum without declared members gets 1, which still differs from a zeroed value.
    const int64_t v = members.empty() ? 1 : members.back().value;
    // The write must be as wide as the enum's storage: eight bytes written to a one-byte enum
    // would overwrite the members next to it.
    switch (type.Size()) {
      case 1:
        *static_cast<int8_t*>(at) = static_cast<int8_t>(v);
        break;
      case 2:
        *static_cast<int16_t*>(at) = static_cast<int16_t>(v);
        break;
      case 4:
        *static_cast<int32_t*>(at) = static_cast<int32_t>(v);
        break;
      default:
        *static_cast<int64_t*>(at) = v;
        break;
    }
  }

  int counter_ = 0;
};

}  // namespace

void FillSample(rt::TypedRef obj, int depth) {
  if (!obj) return;
  // A new Filler starts counting again, so the same type and depth give the same sample on every
  // call.
  Filler filler;
  filler.Record(obj, depth);
}

namespace {

::testing::AssertionResult SameThroughText(const rt::TypeInfo& type, const rt::Boxed& obj) {
  std::string error;
  std::optional<std::string> text = QmNetFunction::ToJson(rt::ConstRef(obj.AsRef()), &error);
  if (!text) return ::testing::AssertionFailure() << "cannot write: " << error;
  rt::Boxed back = QmNetFunction::ToObject(type, *text, &error);
  if (!back) return ::testing::AssertionFailure() << "cannot read " << *text << ": " << error;
  if (!rt::DeepEquals(obj.AsRef(), back.AsRef())) {
    return ::testing::AssertionFailure() << "read back differs: " << *text;
  }
  std::optional<std::string> again = QmNetFunction::ToJson(rt::ConstRef(back.AsRef()));
  // Writing again catches what the structural compare may accept. If the second write fails, the
  // empty optional differs from the text and the check fails too.
  if (again != text) {
    return ::testing::AssertionFailure()
           << "written again as " << again.value_or("(none)") << " instead of " << *text;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameThroughDictionary(const rt::TypeInfo& type, const rt::Boxed& obj) {
  OVDictionaryPtr body = QmNetFunction::MakeChildObjectDic(rt::ConstRef(obj.AsRef()));
  if (!body) return ::testing::AssertionFailure() << "no body dictionary";
  rt::Boxed back = QmNetFunction::ToObjectByDic(type, OVValue(body));
  if (!back) return ::testing::AssertionFailure() << "body dictionary does not map back";
  if (!rt::DeepEquals(obj.AsRef(), back.AsRef())) {
    return ::testing::AssertionFailure() << "mapped back from the dictionary differs";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult RoundTripsByName(std::string_view name) {
  const rt::TypeInfo* type = rt::FindType(name);
  if (!type) return ::testing::AssertionFailure() << name << " is not registered";
  // The lookup can succeed and still give a type that calls itself something else, so the names
  // are compared both ways.
  if (type->Name() != name) {
    return ::testing::AssertionFailure() << name << " is registered as " << type->Name();
  }
  rt::Boxed empty = rt::CreateInstance(name);
  if (!empty || empty.type != type) {
    return ::testing::AssertionFailure() << name << " is not made by its name";
  }
  rt::Boxed filled = rt::CreateInstance(*type);
  FillSample(filled.AsRef());
  // Without this, a filler that changed nothing would let the filled round trip pass on defaults
  // alone. Types without members are exempt, since nothing in them can differ.
  if (!type->Members().empty() && rt::DeepEquals(empty.AsRef(), filled.AsRef())) {
    return ::testing::AssertionFailure() << name << ": the sample equals a new instance";
  }
  for (const rt::Boxed* obj : {&empty, &filled}) {
    const char* which = obj == &empty ? " (new)" : " (filled)";
    if (auto r = SameThroughText(*type, *obj); !r) return r << " - " << name << which;
    if (auto r = SameThroughDictionary(*type, *obj); !r) return r << " - " << name << which;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace group_b
