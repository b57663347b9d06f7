/*
 * Turns property values into text and numbers through the generic Value, and connects subscribers
 * to the change signal. The base class answers with no value, so the readers here give a result
 * once a derived type overrides GetValueToObject. AsProperty recovers a property object from a
 * described member for path lookup.
 */
#include "runtime/binding/property.h"

#include <algorithm>

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/base/number_format.h"

namespace rt::binding {

RT_ROOT_RECORD(PropertyBase)

PropertyBase::PropertyBase() = default;

// Subscriptions outliving the property end quietly; a delivery in progress finishes safely.
PropertyBase::~PropertyBase() = default;

std::string PropertyBase::GetValueToString() const {
  Value v = GetValueToObject();
  switch (v.GetKind()) {
    case Value::Kind::None:
      return {};
    case Value::Kind::Bool:
      return *v.AsBool() ? "True" : "False";
    case Value::Kind::String:
      return *v.AsString();
    case Value::Kind::Enum: {
      const EnumInfo* info = v.EnumType() ? v.EnumType()->Enum() : nullptr;
      // An enum without a description falls back to its number.
      return info ? info->ToString(*v.AsInt64()) : std::to_string(*v.AsInt64());
    }
    case Value::Kind::Int32:
    case Value::Kind::Int64:
      return std::to_string(*v.AsInt64());
    case Value::Kind::UInt64:
      return std::to_string(*v.AsUInt64());
    case Value::Kind::Float:
      // Narrowed back so the text has float precision: 0.1f widened to double would otherwise read
      // 0.10000000149011612.
      return FloatToString(static_cast<float>(*v.AsDouble()));
    case Value::Kind::Double:
      return Format("{0}", {*v.AsDouble()});
    case Value::Kind::Object:
      break;
  }
  return {};
}

Value PropertyBase::GetValueToObject() const { return {}; }

std::optional<int64_t> PropertyBase::GetEnumValue() const { return std::nullopt; }

const TypeInfo* PropertyBase::GetValueType() const { return nullptr; }

Connection PropertyBase::Subscribe(std::function<void()> handler) {
  return changed_.Connect(std::move(handler));
}

int PropertyBase::SubscriberCount() const { return static_cast<int>(changed_.Count()); }

PropertyBase* AsProperty(TypedRef member) {
  if (!member || !member.type->IsRecord()) return nullptr;
  const TypeInfo& base = PropertyBase::StaticTypeInfo();
  if (!member.type->DerivesFrom(base)) return nullptr;
  // UpcastTo makes the step to the base, since member.ptr is untyped and a plain cast could not
  // adjust for where PropertyBase lies in the object.
  return static_cast<PropertyBase*>(member.type->UpcastTo(member.ptr, base));
}

std::optional<double> ReadAsDouble(const PropertyBase& property) {
  Value v = property.GetValueToObject();
  if (auto b = v.AsBool()) return *b ? 1.0 : 0.0;
  if (v.GetKind() == Value::Kind::Enum) return static_cast<double>(*v.AsInt64());
  return v.AsDouble();
}

}  // namespace rt::binding
