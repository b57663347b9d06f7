#pragma once
// A component's Update or LateUpdate with nothing to do until something of its own changes may
// sleep: the frame skips the call without reading the component, which keeps its place in the
// order. Woken during a walk before the walk reaches it, it is called in that walk. Sleep is the
// component's own state: it holds across disabling, deactivation and a new execution order, and
// ends with the component. A move of its object, or of one above it, to another parent wakes it:
// what it waits for may be found through its parents. Without a running engine nothing sleeps.

namespace rt {

class Component;

void SetUpdateAsleep(Component& c, bool asleep);
void SetLateUpdateAsleep(Component& c, bool asleep);
bool UpdateAsleep(const Component& c);
bool LateUpdateAsleep(const Component& c);

}  // namespace rt
