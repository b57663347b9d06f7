#pragma once
// A binding that hands the value to a setter of a target component: after binding and after every
// change. A convert hook may turn the value first (a format, a lookup, a comparison); a value the
// setter's type cannot take (a text for an int setter) is not applied. A destroyed target is
// never called.

#include <functional>
#include <type_traits>

#include "runtime/base/members_decl.h"
#include "runtime/binding/binding.h"

namespace rt {
class Value;  // runtime/base/members_value.h, for converters
}

namespace rt::binding {

class ValueBinding : public PropertyBinding {
 public:
  using Converter = std::function<Value(const Value&)>;

  // A setter of an enum or record type needs runtime/base/members.h where this is called (for
  // TypeOf of its type); built-in scalars and texts need nothing more.
  template <class C, class T>
  void SetTarget(C* target, void (C::*setter)(T)) {
    using V = std::remove_cvref_t<T>;
    target_ = target;
    apply_ = [setter](Component& c, const Value& v) {
      V typed{};
      if (!Write(TypedRef{&typed, &TypeOf<V>()}, v)) return false;
      (static_cast<C&>(c).*setter)(typed);
      return true;
    };
    if (IsBound()) OnChange();
  }
  void SetConverter(Converter convert) { convert_ = std::move(convert); }
  // Whether the last change reached the target.
  bool LastApplied() const { return lastApplied_; }

 protected:
  void OnChange() override;

 private:
  // WriteValue, kept out of line so this header needs no Value.
  static bool Write(TypedRef target, const Value& v);

  Ref<Component> target_;
  std::function<bool(Component&, const Value&)> apply_;
  Converter convert_;
  bool lastApplied_ = false;
};

}  // namespace rt::binding
