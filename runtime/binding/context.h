#pragma once
// The base of every context: the bindable state a window or list row shows.
//
// A context class describes its members once (RT_DESCRIBED_VIRTUAL in the class, RT_RECORD with
// Context as base in a .cpp): its property objects under the names bindings use (`XProperty`),
// its collections (`XCollection`) and its nested contexts (a field or read accessor holding a
// std::shared_ptr to a context, or a context held by value). A context that replaces a nested
// context or collection calls NotifyPropertyChanged with that member's name, so bindings whose
// paths go through it follow the new one.

#include <memory>
#include <string_view>

#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"

namespace rt::binding {

class Context {
 public:
  RT_DESCRIBED_VIRTUAL(Context);

  Context() = default;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  virtual ~Context() = default;

  // Raised with the name of a member that now holds another object.
  Sink<void(std::string_view)> MemberReplaced() { return memberReplaced_.GetSink(); }

 protected:
  void NotifyPropertyChanged(std::string_view memberName) { memberReplaced_.Raise(memberName); }

 private:
  Signal<void(std::string_view)> memberReplaced_;
};

// The short class name of a described type: the part after the last "." or "::".
std::string_view ShortClassName(std::string_view fullName);

}  // namespace rt::binding
