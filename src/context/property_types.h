#pragma once
// The property types of the player state model. Each is the binding runtime's generic property
// of its value type with the difference rule spelled out; a constructor stores its value without
// raising a change. The "Safe" family keeps the same contract and is interchangeable for
// bindings; each context names which type a value uses.
//
//   type                 value                         default  a new value differs when
//   PropertyBool         bool                          false    its truth value differs
//   PropertyInt          int32_t                       0        numerically unequal
//   PropertyInt64        int64_t                       0        numerically unequal
//   PropertyFloat        float                         0        unequal by exact compare; NaN
//                                                               always differs
//   PropertyString       std::optional<std::string>    none     content differs (ordinal); none
//                                                               and "" are different values
//   PropertySafe...      as the plain type of its name

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/binding/property.h"

#define QM_PROPERTY_TYPE_(Name, T)                             \
  class Name : public rt::binding::Property<T> {               \
   public:                                                     \
    RT_DESCRIBED(Name);                                        \
    Name() = default;                                          \
    explicit Name(T initial) : Property(std::move(initial)) {} \
    bool IsValueDifferent(const T& value) const override;      \
  }

QM_PROPERTY_TYPE_(PropertyBool, bool);
QM_PROPERTY_TYPE_(PropertyInt, int32_t);
QM_PROPERTY_TYPE_(PropertyInt64, int64_t);
QM_PROPERTY_TYPE_(PropertyFloat, float);
QM_PROPERTY_TYPE_(PropertyString, std::optional<std::string>);
QM_PROPERTY_TYPE_(PropertySafeBool, bool);
QM_PROPERTY_TYPE_(PropertySafeInt, int32_t);
QM_PROPERTY_TYPE_(PropertySafeInt64, int64_t);
QM_PROPERTY_TYPE_(PropertySafeFloat, float);

#undef QM_PROPERTY_TYPE_
