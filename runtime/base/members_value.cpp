/*
 * Converts between typed memory and the generic Value, picking each conversion from the TypeKind
 * of the described type. ReadValue widens what it finds into one of the few Value kinds;
 * WriteValue goes the other way and checks ranges and types before it stores, so that a refused
 * value leaves the target as it was. Member access runs through a temporary holder of the member's
 * own type: reading fills the holder and hands it to ReadValue, writing converts into the holder
 * first and passes it to SetMember only if that worked. Optionals recurse into their element type.
 */
#include "runtime/base/members_value.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace rt {
namespace {

// The signedness decides how a narrow value widens: a byte holding 0xFF gives -1 when signed and
// 255 when unsigned.
int64_t ReadInt(const void* p, std::size_t size, bool isSigned) {
  switch (size) {
    case 1:
      return isSigned ? int64_t{*static_cast<const int8_t*>(p)}
                      : int64_t{*static_cast<const uint8_t*>(p)};
    case 2:
      return isSigned ? int64_t{*static_cast<const int16_t*>(p)}
                      : int64_t{*static_cast<const uint16_t*>(p)};
    case 4:
      return isSigned ? int64_t{*static_cast<const int32_t*>(p)}
                      : int64_t{*static_cast<const uint32_t*>(p)};
    default:
      // Eight-byte values ignore isSigned: an unsigned number above INT64_MAX comes back negative,
      // with the same bits.
      return *static_cast<const int64_t*>(p);
  }
}

// Keeps the low bytes of v and checks nothing, so range checks belong before the call. The
// unsigned casts serve signed targets too: -1 stored in one byte is 0xFF, which an int8_t reads as
// -1.
void WriteInt(void* p, std::size_t size, int64_t v) {
  switch (size) {
    case 1:
      *static_cast<uint8_t*>(p) = static_cast<uint8_t>(v);
      break;
    case 2:
      *static_cast<uint16_t*>(p) = static_cast<uint16_t>(v);
      break;
    case 4:
      *static_cast<uint32_t*>(p) = static_cast<uint32_t>(v);
      break;
    default:
      *static_cast<int64_t*>(p) = v;
      break;
  }
}

// The bounds differ in signedness so that one pair can span both INT64_MIN and UINT64_MAX.
struct IntRange {
  int64_t min;
  uint64_t max;
};

// WriteValue dereferences the result untested once IsInteger() holds, so each kind that passes
// that test needs a case here.
std::optional<IntRange> RangeOf(TypeKind k) {
  switch (k) {
    case TypeKind::Char:
      return IntRange{0, 0xFFFF};
    case TypeKind::SByte:
      return IntRange{INT8_MIN, INT8_MAX};
    case TypeKind::Byte:
      return IntRange{0, UINT8_MAX};
    case TypeKind::Int16:
      return IntRange{INT16_MIN, INT16_MAX};
    case TypeKind::UInt16:
      return IntRange{0, UINT16_MAX};
    case TypeKind::Int32:
      return IntRange{INT32_MIN, INT32_MAX};
    case TypeKind::UInt32:
      return IntRange{0, UINT32_MAX};
    case TypeKind::Int64:
      return IntRange{INT64_MIN, INT64_MAX};
    case TypeKind::UInt64:
      return IntRange{0, UINT64_MAX};
    default:
      return std::nullopt;
  }
}

// Covers plain integer kinds only; an enum's signedness comes from its EnumInfo.
bool IsSignedKind(TypeKind k) {
  return k == TypeKind::SByte || k == TypeKind::Int16 || k == TypeKind::Int32 ||
         k == TypeKind::Int64;
}

// A negative v that passed the lower bound already fits. Casting it for the upper test would turn
// -1 into UINT64_MAX and refuse it.
bool Fits(const IntRange& r, int64_t v) {
  if (v < r.min) return false;
  return v < 0 || static_cast<uint64_t>(v) <= r.max;
}

}  // namespace

// ---- Value --------------------------------------------------------------------------------

Value Value::FromEnum(int64_t value, const TypeInfo& enumType) {
  // Keeps the address of enumType, which must outlive the Value. Equality and WriteValue also
  // compare enum types by that address.
  Value v;
  v.v_ = EnumValue{value, &enumType};
  return v;
}

Value Value::FromObject(Boxed object) {
  Value v;
  if (object) v.v_ = std::move(object);
  return v;
}

std::optional<bool> Value::AsBool() const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  return std::nullopt;
}

const std::string* Value::AsString() const { return std::get_if<std::string>(&v_); }

// UInt64 is read directly because AsInt64 refuses its upper half. The other integer kinds go
// through AsInt64, and a negative number gives no result.
std::optional<uint64_t> Value::AsUInt64() const {
  if (auto* u = std::get_if<uint64_t>(&v_)) return *u;
  auto s = AsInt64();
  if (!s || *s < 0) return std::nullopt;
  return static_cast<uint64_t>(*s);
}

std::optional<int64_t> Value::AsInt64() const {
  switch (GetKind()) {
    case Kind::Int32:
      return std::get<int32_t>(v_);
    case Kind::Int64:
      return std::get<int64_t>(v_);
    case Kind::UInt64: {
      uint64_t u = std::get<uint64_t>(v_);
      if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
      return static_cast<int64_t>(u);
    }
    case Kind::Enum:
      return std::get<EnumValue>(v_).value;
    default:
      return std::nullopt;
  }
}

std::optional<int32_t> Value::AsInt32() const {
  auto v = AsInt64();
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*v);
}

// An Enum is not treated as a number here. Integers beyond 2^53 may lose low digits:
// 9007199254740993 has no exact double.
std::optional<double> Value::AsDouble() const {
  switch (GetKind()) {
    case Kind::Float:
      return std::get<float>(v_);
    case Kind::Double:
      return std::get<double>(v_);
    case Kind::UInt64:
      return static_cast<double>(std::get<uint64_t>(v_));
    case Kind::Int32:
    case Kind::Int64:
      return static_cast<double>(*AsInt64());
    default:
      return std::nullopt;
  }
}

const TypeInfo* Value::EnumType() const {
  auto* e = std::get_if<EnumValue>(&v_);
  return e ? e->type : nullptr;
}

const Boxed* Value::AsObject() const { return std::get_if<Boxed>(&v_); }

// Kinds are compared before values, so Int32 1 differs from Int64 1. The early return also
// guarantees that std::get below finds the same alternative in other.
bool Value::operator==(const Value& other) const {
  if (GetKind() != other.GetKind()) return false;
  return std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        const A& b = std::get<A>(other.v_);
        if constexpr (std::is_same_v<A, EnumValue>) {
          return a.type == b.type && a.value == b.value;
        } else if constexpr (std::is_same_v<A, Boxed>) {
          return DeepEquals(a.AsRef(), b.AsRef());
        } else {
          return a == b;
        }
      },
      v_);
}

// ---- Reading and writing ------------------------------------------------------------------

Value ReadValue(ConstRef ref) {
  if (!ref) return {};
  const TypeInfo& t = *ref.type;
  const void* p = ref.ptr;
  switch (t.Kind()) {
    case TypeKind::Bool:
      return *static_cast<const bool*>(p);
    case TypeKind::Char:
    case TypeKind::SByte:
    case TypeKind::Byte:
    case TypeKind::Int16:
    case TypeKind::UInt16:
    case TypeKind::Int32:
      // Every kind in this group fits int32_t. UInt32 does not, so 4000000000 is read as Int64
      // below.
      return static_cast<int32_t>(ReadInt(p, t.Size(), IsSignedKind(t.Kind())));
    case TypeKind::UInt32:
    case TypeKind::Int64:
      return ReadInt(p, t.Size(), IsSignedKind(t.Kind()));
    case TypeKind::UInt64:
      return *static_cast<const uint64_t*>(p);
    case TypeKind::Float:
      return *static_cast<const float*>(p);
    case TypeKind::Double:
      return *static_cast<const double*>(p);
    case TypeKind::String:
      return *static_cast<const std::string*>(p);
    case TypeKind::Enum:
      return Value::FromEnum(ReadInt(p, t.Size(), t.Enum()->IsSigned()), t);
    case TypeKind::Nullable: {
      // A filled optional reads as its element's own kind; the Value does not record that it came
      // from an optional.
      const void* inner = t.Nullable()->get(p);
      return inner ? ReadValue(ConstRef{inner, t.Element()}) : Value();
    }
    case TypeKind::Pointer:
      // A none pointer must leave before the fallthrough, where a set pointer is boxed like any
      // other object.
      if (!t.Pointer()->get(p)) return {};
      [[fallthrough]];
    default: {
      if (!t.Ops().copy) return {};
      Boxed box = CreateInstance(t);
      t.Copy(box.object.get(), p);
      return Value::FromObject(std::move(box));
    }
  }
}

bool WriteValue(TypedRef target, const Value& v) {
  if (!target) return false;
  const TypeInfo& t = *target.type;
  void* p = target.ptr;
  // None has no number, text or object to convert, so it is settled first: it can only empty a
  // place that has an empty state.
  if (v.IsNone()) {
    switch (t.Kind()) {
      case TypeKind::Nullable:
        t.Nullable()->reset(p);
        return true;
      case TypeKind::Pointer:
        t.Pointer()->reset(p);
        return true;
      case TypeKind::String:
        static_cast<std::string*>(p)->clear();
        return true;
      default:
        return false;
    }
  }
  // The box must carry the very same TypeInfo as the target. No Object gets past this line to the
  // conversions by kind.
  if (const Boxed* box = v.AsObject()) return box->type == &t && t.Copy(p, box->object.get());
  switch (t.Kind()) {
    case TypeKind::Bool:
      if (auto b = v.AsBool()) {
        *static_cast<bool*>(p) = *b;
        return true;
      }
      return false;
    case TypeKind::String:
      if (auto* s = v.AsString()) {
        *static_cast<std::string*>(p) = *s;
        return true;
      }
      return false;
    case TypeKind::Float:
    case TypeKind::Double: {
      if (v.GetKind() == Value::Kind::Enum) return false;
      auto d = v.AsDouble();
      if (!d) return false;
      if (t.Kind() == TypeKind::Float) {
        *static_cast<float*>(p) = static_cast<float>(*d);
      } else {
        *static_cast<double*>(p) = *d;
      }
      return true;
    }
    case TypeKind::Enum: {
      if (v.GetKind() == Value::Kind::Enum) {
        if (v.EnumType() != &t) return false;
        WriteInt(p, t.Size(), *v.AsInt64());
        return true;
      }
      const EnumInfo& info = *t.Enum();
      // AsUInt64 also succeeds for nonnegative signed kinds, hence the extra kind test. A UInt64
      // above INT64_MAX turns negative in the cast, so InRange is called with true here and with
      // false for signed input.
      if (auto u = v.AsUInt64(); u && v.GetKind() == Value::Kind::UInt64) {
        if (!info.InRange(static_cast<int64_t>(*u), true)) return false;
        WriteInt(p, t.Size(), static_cast<int64_t>(*u));
        return true;
      }
      auto s = v.AsInt64();
      if (!s || !info.InRange(*s, false)) return false;
      WriteInt(p, t.Size(), *s);
      return true;
    }
    case TypeKind::Nullable: {
      // The element is converted in a temporary first. Writing 300 to an optional uint8_t fails
      // there, before emplace could disturb the value already held.
      std::shared_ptr<void> inner = t.Element()->New();
      if (!WriteValue(TypedRef{inner.get(), t.Element()}, v)) return false;
      return t.Element()->Copy(t.Nullable()->emplace(p), inner.get());
    }
    default:
      break;
  }
  if (!t.IsInteger() || v.GetKind() == Value::Kind::Enum) return false;
  IntRange range = *RangeOf(t.Kind());
  if (v.GetKind() == Value::Kind::UInt64) {
    uint64_t u = *v.AsUInt64();
    // Only the upper bound matters for an unsigned source: UINT64_MAX is refused for Int64 because
    // it exceeds INT64_MAX.
    if (u > range.max) return false;
    WriteInt(p, t.Size(), static_cast<int64_t>(u));
    return true;
  }
  auto s = v.AsInt64();
  if (!s || !Fits(range, *s)) return false;
  WriteInt(p, t.Size(), *s);
  return true;
}

Value GetMemberValue(ConstRef obj, const MemberInfo& m) {
  // The holder gives GetMember a place of exactly the member's type to fill.
  std::shared_ptr<void> holder = m.Type().New();
  if (!GetMember(obj, m, TypedRef{holder.get(), &m.Type()})) return {};
  return ReadValue(ConstRef{holder.get(), &m.Type()});
}

Value GetMemberValue(ConstRef obj, std::string_view name) {
  if (!obj || !obj.type->IsRecord()) return {};
  const MemberInfo* m = obj.type->FindMember(name);
  return m ? GetMemberValue(obj, *m) : Value();
}

bool SetMemberValue(TypedRef obj, const MemberInfo& m, const Value& v) {
  if (!m.CanWrite()) return false;
  std::shared_ptr<void> holder = m.Type().New();
  // A refused conversion ends here, with obj untouched.
  if (!WriteValue(TypedRef{holder.get(), &m.Type()}, v)) return false;
  return SetMember(obj, m, ConstRef{holder.get(), &m.Type()});
}

bool SetMemberValue(TypedRef obj, std::string_view name, const Value& v) {
  if (!obj || !obj.type->IsRecord()) return false;
  const MemberInfo* m = obj.type->FindMember(name);
  return m && SetMemberValue(obj, *m, v);
}

}  // namespace rt
