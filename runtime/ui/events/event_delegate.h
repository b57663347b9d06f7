#pragma once
// Event delegates: a (target component, method name) pair as templates store it, or a bound
// function. A list of them is executed in order; the method is reached by name through the
// target's message table (Component::RegisterMessage), so templates bind handlers by name.

#include <functional>
#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

namespace rt::ui {

class EventDelegate {
 public:
  // Described for data templates: "target" (a reference) and "method" (runtime/ui/templates/).
  RT_DESCRIBED(EventDelegate);
  using Callback = std::function<void()>;

  EventDelegate() = default;
  EventDelegate(rt::Component* target, std::string methodName)
      : target_(target), methodName_(std::move(methodName)) {}
  explicit EventDelegate(Callback callback);

  rt::Component* target() const { return target_.Get(); }
  const std::string& methodName() const { return methodName_; }
  // Removed after its first execution.
  bool oneShot = false;

  // A bound function, or a live target with a method name.
  bool isValid() const { return callback_ || (target_.Get() && !methodName_.empty()); }
  // Runs the handler; false when there was none (or nothing handled the name). A target that does
  // not handle the name passes it to the other components of its object: a template names the
  // object, and its first component stands for it.
  bool Execute() const;

  // Named delegates are equal by target and name; bound functions only to their own copies.
  bool operator==(const EventDelegate& o) const {
    if (callback_ || o.callback_) return id_ == o.id_ && id_ != 0;
    return target_ == o.target_ && methodName_ == o.methodName_;
  }

  // List operations, as windows and templates use them.
  static void Execute(std::vector<EventDelegate>& list);
  static bool IsValid(const std::vector<EventDelegate>& list);
  static void Set(std::vector<EventDelegate>& list, EventDelegate del);
  static void Add(std::vector<EventDelegate>& list, EventDelegate del);
  static bool Remove(std::vector<EventDelegate>& list, const EventDelegate& del);

 private:
  rt::Ref<rt::Component> target_;
  std::string methodName_;
  Callback callback_;
  int id_ = 0;
};

}  // namespace rt::ui
