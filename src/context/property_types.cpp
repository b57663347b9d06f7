/*
 * Gives each property type its own test of whether a new value counts as a change, and registers
 * each type with the runtime under its base. The tests compare the stored GetValue with the
 * candidate through two small helpers, so the plain and Safe types of one value type behave alike.
 */
#include "context/property_types.h"

#include "runtime/base/members.h"

RT_RECORD(PropertyBool, rt::binding::Property<bool>)
RT_RECORD(PropertyInt, rt::binding::Property<int32_t>)
RT_RECORD(PropertyInt64, rt::binding::Property<int64_t>)
RT_RECORD(PropertyFloat, rt::binding::Property<float>)
RT_RECORD(PropertyString, rt::binding::Property<std::optional<std::string>>)
RT_RECORD(PropertySafeBool, rt::binding::Property<bool>)
RT_RECORD(PropertySafeInt, rt::binding::Property<int32_t>)
RT_RECORD(PropertySafeInt64, rt::binding::Property<int64_t>)
RT_RECORD(PropertySafeFloat, rt::binding::Property<float>)

namespace {

bool TruthDiffers(bool a, bool b) { return a != b; }
template <class T>
bool NumberDiffers(T a, T b) {
  return !(a == b);  // exact; a NaN is unequal to everything, itself included
}

}  // namespace

bool PropertyBool::IsValueDifferent(const bool& v) const { return TruthDiffers(GetValue(), v); }
bool PropertyInt::IsValueDifferent(const int32_t& v) const { return NumberDiffers(GetValue(), v); }
bool PropertyInt64::IsValueDifferent(const int64_t& v) const {
  return NumberDiffers(GetValue(), v);
}
// Positive and negative zero compare equal, so one replacing the other is no difference.
bool PropertyFloat::IsValueDifferent(const float& v) const { return NumberDiffers(GetValue(), v); }
// Presence is compared first, so the contents are read only when both sides hold a string. None
// against none returns false.
bool PropertyString::IsValueDifferent(const std::optional<std::string>& v) const {
  const std::optional<std::string>& current = GetValue();
  if (current.has_value() != v.has_value()) return true;
  return current.has_value() && *current != *v;
}
bool PropertySafeBool::IsValueDifferent(const bool& v) const { return TruthDiffers(GetValue(), v); }
bool PropertySafeInt::IsValueDifferent(const int32_t& v) const {
  return NumberDiffers(GetValue(), v);
}
bool PropertySafeInt64::IsValueDifferent(const int64_t& v) const {
  return NumberDiffers(GetValue(), v);
}
bool PropertySafeFloat::IsValueDifferent(const float& v) const {
  return NumberDiffers(GetValue(), v);
}
