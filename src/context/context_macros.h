#pragma once
// The shape of a bindable value X in a context: the property object is the private member
// _privateXProperty (made with the optional initial value), XProperty() returns it, X() reads
// its value and SetX(v) writes through SetValue, so a write of an equal value notifies nothing.
// QM_BINDABLE_CUSTOM leaves SetX to be defined by hand (setters that do more than store).
// In the context's RT_RECORD, each value is listed as QM_BIND_FIELD(X).

#include "runtime/base/members_decl.h"

#define QM_BINDABLE_GET_(PropType, ValueType, Name, ...)                            \
 public:                                                                            \
  PropType& Name##Property() { return _private##Name##Property; }                   \
  const PropType& Name##Property() const { return _private##Name##Property; }       \
  const ValueType& Name() const { return _private##Name##Property.GetValue(); }     \
                                                                                    \
 private:                                                                           \
  PropType _private##Name##Property{__VA_ARGS__};                                   \
                                                                                    \
 public:

#define QM_BINDABLE(PropType, ValueType, Name, ...)                  \
  QM_BINDABLE_GET_(PropType, ValueType, Name __VA_OPT__(, ) __VA_ARGS__) \
  void Set##Name(ValueType value) { _private##Name##Property.SetValue(std::move(value)); }

#define QM_BINDABLE_CUSTOM(PropType, ValueType, Name, ...)           \
  QM_BINDABLE_GET_(PropType, ValueType, Name __VA_OPT__(, ) __VA_ARGS__) \
  void Set##Name(ValueType value);

#define QM_BIND_FIELD(Name) RT_FIELD_AS(#Name "Property", _private##Name##Property)
