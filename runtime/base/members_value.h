#pragma once
// A generic value view over described members: one small variant of the common value kinds, so
// code that treats every member alike (a JSON mapper, binding paths, debug views) is written once.
//
//   kind      C++ types read as it
//   None      an empty std::optional, a none std::shared_ptr
//   Bool      bool
//   Int32     char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t
//   Int64     uint32_t, int64_t
//   UInt64    uint64_t
//   Float     float
//   Double    double
//   String    std::string
//   Enum      an enum: its value as int64_t and its TypeInfo (names through EnumType()->Enum())
//   Object    anything else, boxed: a copy of a record, list, map or opaque value; for a
//             std::shared_ptr a copy of the pointer (the target is shared, as a reference is)
//
// Writing a Value into a typed place converts only where nothing is lost or the class library
// converts the same way: integers into any integer type whose range holds them, integers and
// Float into Double, integers and Double into Float (rounded to single precision), an integer
// into an enum (stored as the enum's underlying type; any number in range, named or not), an
// Enum into an enum of the same type, an Object into a place of exactly its type, None into an
// optional or a pointer (emptying it) or a text (empty). Everything else is refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/base/members.h"

namespace rt {

class Value {
 public:
  enum class Kind : uint8_t {
    None,
    Bool,
    Int32,
    Int64,
    UInt64,
    Float,
    Double,
    String,
    Enum,
    Object
  };

  Value() = default;
  Value(bool v) : v_(v) {}      // NOLINT: implicit on purpose, as the kinds it stands for
  Value(int32_t v) : v_(v) {}   // NOLINT
  Value(int64_t v) : v_(v) {}   // NOLINT
  Value(uint64_t v) : v_(v) {}  // NOLINT
  Value(float v) : v_(v) {}     // NOLINT
  Value(double v) : v_(v) {}    // NOLINT
  Value(std::string v) : v_(std::move(v)) {}    // NOLINT
  Value(const char* v) : v_(std::string(v)) {}  // NOLINT
  static Value FromEnum(int64_t value, const TypeInfo& enumType);
  template <class E>
  requires std::is_enum_v<E>
  static Value FromEnum(E value) { return FromEnum(EnumToInt64(value), TypeOf<E>()); }
  // Takes the boxed object as it is (no copy).
  static Value FromObject(Boxed object);

  Kind GetKind() const { return static_cast<Kind>(v_.index()); }
  bool IsNone() const { return GetKind() == Kind::None; }

  // The value as that C++ type, when its kind is that kind.
  std::optional<bool> AsBool() const;
  const std::string* AsString() const;
  // Any integer kind (and an enum's number) whose value fits.
  std::optional<int64_t> AsInt64() const;
  std::optional<int32_t> AsInt32() const;
  std::optional<uint64_t> AsUInt64() const;
  // Any number kind.
  std::optional<double> AsDouble() const;
  // Enum: the enum's TypeInfo; null for other kinds.
  const TypeInfo* EnumType() const;
  // Object: the boxed object; null for other kinds.
  const Boxed* AsObject() const;

  // Same kind and equal: numbers by ==, objects by DeepEquals.
  bool operator==(const Value& other) const;

 private:
  struct EnumValue {
    int64_t value;
    const TypeInfo* type;
  };
  std::variant<std::monostate, bool, int32_t, int64_t, uint64_t, float, double, std::string,
               EnumValue, Boxed>
      v_;
};

// The value of any described type.
Value ReadValue(ConstRef value);
// Writes v into target by the rules above; false (target unchanged) when refused.
bool WriteValue(TypedRef target, const Value& v);

// Member values; None when the member cannot be read (or obj has no such member).
Value GetMemberValue(ConstRef obj, const MemberInfo& m);
Value GetMemberValue(ConstRef obj, std::string_view name);
bool SetMemberValue(TypedRef obj, const MemberInfo& m, const Value& v);
bool SetMemberValue(TypedRef obj, std::string_view name, const Value& v);

}  // namespace rt
