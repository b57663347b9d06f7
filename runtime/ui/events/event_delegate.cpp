/*
 * Runs UI handlers that are either bound functions or named messages to a component, and keeps
 * lists of them. Running a list goes through the single-delegate Execute, and its edits rest on
 * operator==.
 */
#include "runtime/ui/events/event_delegate.h"

#include <algorithm>

#include "runtime/engine/game_object.h"

namespace rt::ui {

EventDelegate::EventDelegate(Callback callback) : callback_(std::move(callback)) {
  static int next = 1;
  // Ids start at 1 because operator== treats 0 as no match; copies keep the id, which is how
  // Remove finds a bound function.
  id_ = next++;
}

bool EventDelegate::Execute() const {
  if (callback_) {
    callback_();
    return true;
  }
  rt::Component* t = target_.Get();
  if (!t || methodName_.empty()) return false;
  if (t->OnMessage(methodName_, {})) return true;
  if (rt::GameObject* go = t->GetGameObject()) {
    for (rt::Component* c : go->GetComponents<rt::Component>())
      if (c != t && c->OnMessage(methodName_, {})) return true;
  }
  return false;
}

void EventDelegate::Execute(std::vector<EventDelegate>& list) {
  // A copy: handlers may change the list they are in.
  const std::vector<EventDelegate> run = list;
  for (const EventDelegate& d : run) {
    if (!d.isValid()) continue;
    d.Execute();
    if (d.oneShot) Remove(list, d);
  }
}

bool EventDelegate::IsValid(const std::vector<EventDelegate>& list) {
  return std::any_of(list.begin(), list.end(), [](const EventDelegate& d) { return d.isValid(); });
}

void EventDelegate::Set(std::vector<EventDelegate>& list, EventDelegate del) {
  list.clear();
  list.push_back(std::move(del));
}

void EventDelegate::Add(std::vector<EventDelegate>& list, EventDelegate del) {
  // Named duplicates are dropped; a bound function is appended even when a copy is already listed.
  if (!del.callback_ && std::find(list.begin(), list.end(), del) != list.end()) return;
  list.push_back(std::move(del));
}

bool EventDelegate::Remove(std::vector<EventDelegate>& list, const EventDelegate& del) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == del) {
      list.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace rt::ui
