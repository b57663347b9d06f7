#pragma once
// A bindable colour. The engine's colour is described with the templates' value types; this
// declaration lets a context hold one without that heavy header.

#include "runtime/binding/property.h"
#include "runtime/engine/math/color.h"

namespace rt {
struct TypeInfo;
const TypeInfo& RtTypeInfo(const Color*);

namespace binding {
using ColorProperty = Property<Color>;
}  // namespace binding
}  // namespace rt
