#pragma once
// Bindable properties: a value that tells its subscribers when it changes.
//
// SetValue stores a value only when IsValueDifferent says it differs, and then delivers the change
// to every subscriber before it returns. While a change of a property is being delivered, a
// SetValue of that same property is ignored (the value stays the one being delivered).
// Subscribers may subscribe and unsubscribe (themselves or others) during a delivery: new ones
// first hear the next change, removed ones are not called any more.
//
// A property object belongs to its context and is never replaced, so a subscription lasts as long
// as the context. Property types are described records (runtime/base/members.h), so a context's
// description can name its property objects and a binding path can find them.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/base/members_value.h"
#include "runtime/base/signal.h"

namespace rt::binding {

class PropertyBase {
 public:
  RT_DESCRIBED(PropertyBase);

  PropertyBase();
  PropertyBase(const PropertyBase&) = delete;
  PropertyBase& operator=(const PropertyBase&) = delete;
  virtual ~PropertyBase();

  // The value as text (an enum as its member name, none as empty text).
  virtual std::string GetValueToString() const;
  // The value as a generic value (none for this base, which holds no value).
  virtual Value GetValueToObject() const;
  // An enum property's value as a number; none for other value types.
  virtual std::optional<int64_t> GetEnumValue() const;
  // The value's type; null for this base.
  virtual const TypeInfo* GetValueType() const;

  // Called after every delivered change; ends when the connection ends.
  Connection Subscribe(std::function<void()> handler);
  int SubscriberCount() const;
  // A change of this property is being delivered now.
  bool IsDelivering() const { return changed_.Raising(); }

 protected:
  // Delivers a change to the subscribers (the caller stored the value first).
  void DeliverChange() { changed_.Raise(); }

 private:
  Signal<void()> changed_;
};

// The generic property of a value type T (any described type with ==).
template <class T>
class Property : public PropertyBase {
 public:
  RT_DESCRIBED(Property);

  Property() : value_() {}
  // Stores the initial value without raising a change.
  explicit Property(T initial) : value_(std::move(initial)) {}

  virtual const T& GetValue() const { return value_; }
  // The default rule: unequal by ==, so a float NaN always differs.
  virtual bool IsValueDifferent(const T& value) const { return !(value_ == value); }
  virtual void SetValue(T value) {
    if (IsDelivering() || !IsValueDifferent(value)) return;
    value_ = std::move(value);
    DeliverChange();
  }

  Value GetValueToObject() const override { return ReadValue(ConstRef{&value_, &TypeOf<T>()}); }
  std::optional<int64_t> GetEnumValue() const override {
    if constexpr (std::is_enum_v<T>) {
      return EnumToInt64(value_);
    } else {
      return std::nullopt;
    }
  }
  const TypeInfo* GetValueType() const override { return &TypeOf<T>(); }

 protected:
  // For derived types that keep the value in another form.
  T& StoredValue() { return value_; }

 private:
  T value_;
};

// The description of Property<T>: a record without own members, derived from PropertyBase.
template <class T>
const TypeInfo& Property<T>::StaticTypeInfo() {
  static const std::string name = "Property<" + TypeOf<T>().Name() + ">";
  static const TypeInfo& info =
      members_detail::MakeRecord<Property<T>, PropertyBase>(name.c_str(), {});
  return info;
}

// The typed view of a property: itself as the generic property of T, or null when it holds
// another value type (a bool view of an int property is null).
template <class T>
Property<T>* PropertyAs(PropertyBase* property) {
  return dynamic_cast<Property<T>*>(property);
}

// The property object at the end of a described member: a field whose type derives from
// PropertyBase. Null for other members.
PropertyBase* AsProperty(TypedRef member);

// The value read as a double: numbers, bools (1/0) and enums (their number); none otherwise.
std::optional<double> ReadAsDouble(const PropertyBase& property);

}  // namespace rt::binding
