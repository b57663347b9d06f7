/*
 * Adds and removes a signal's slots so that a raise can keep walking the list by index. With depth
 * at zero a slot is erased at once; during a raise it is only marked, and EndRaise drops it later.
 */
#include "runtime/base/signal.h"

#include <algorithm>

namespace rt::signal_detail {

void Core::Add(std::shared_ptr<SlotState> slot) {
  slot->core = this;
  slots.push_back(std::move(slot));
  ++connectedCount;
}

void Core::Remove(SlotState* slot) {
  if (depth > 0) {
    needsSweep = true;  // the raise in progress walks the list by index
    return;
  }
  auto it = std::find_if(slots.begin(), slots.end(),
                         [slot](const std::shared_ptr<SlotState>& s) { return s.get() == slot; });
  if (it == slots.end()) return;
  // The handler dies after the erase: its captures may end other subscriptions of this signal.
  std::shared_ptr<SlotState> gone = std::move(*it);
  slots.erase(it);
}

void Core::DisconnectAll() {
  for (auto& s : slots) {
    s->connected = false;
    s->core = nullptr;
  }
  connectedCount = 0;
  if (depth > 0) {
    needsSweep = true;
  } else {
    // The slots die with this local, after the list is already empty, so a handler's destructor
    // cannot meet a half-cleared vector.
    std::vector<std::shared_ptr<SlotState>> gone = std::move(slots);
    slots.clear();
  }
}

void Core::EndRaise(Core* core) {
  if (core->orphaned) {
    delete core;
    return;
  }
  std::vector<std::shared_ptr<SlotState>> kept, gone;
  kept.reserve(core->slots.size());
  for (auto& s : core->slots) (s->connected ? kept : gone).push_back(std::move(s));
  core->slots = std::move(kept);
  core->needsSweep = false;
}

void Disconnect(SlotState* slot) {
  slot->connected = false;
  // Taking core out first makes a repeated call stop below, so connectedCount drops once per slot.
  Core* core = std::exchange(slot->core, nullptr);
  if (!core) return;
  --core->connectedCount;
  core->Remove(slot);
}

}  // namespace rt::signal_detail
