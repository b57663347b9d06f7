/*
 * Hands the property's value, converted first when a converter is set, to the stored setter.
 */
#include "runtime/binding/value_binding.h"

#include "runtime/base/members_value.h"
#include "runtime/binding/property.h"

namespace rt::binding {

bool ValueBinding::Write(TypedRef target, const Value& v) { return WriteValue(target, v); }

void ValueBinding::OnChange() {
  // Cleared first, so an early return reports that this change did not reach the target.
  lastApplied_ = false;
  PropertyBase* property = GetProperty();
  Component* target = target_.Get();
  if (!property || !target || !apply_) return;
  Value v = property->GetValueToObject();
  if (convert_) v = convert_(v);
  lastApplied_ = apply_(*target, v);
}

}  // namespace rt::binding
