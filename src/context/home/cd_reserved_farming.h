#pragma once
// What the reserved-farming requests tell the mine's windows that show it: the count left of the
// seed or ampoule queued on the mine (its farming list), the mine's farms changed (the mine slot
// window shows them again) and a slot bought (the new slot's open effect, by index).

#include <cstdint>

#include "runtime/base/signal.h"

class CDReservedFarming {
 public:
  static CDReservedFarming* Get();

  void CountLeft(int32_t itemId, int32_t remaining) { m_CountLeft.Raise(itemId, remaining); }
  rt::Sink<void(int32_t, int32_t)> OnCountLeft() { return m_CountLeft.GetSink(); }
  void FarmsChanged() { m_FarmsChanged.Raise(); }
  rt::Sink<void()> OnFarmsChanged() { return m_FarmsChanged.GetSink(); }
  void SlotOpened(int32_t slotIndex) { m_SlotOpened.Raise(slotIndex); }
  rt::Sink<void(int32_t)> OnSlotOpened() { return m_SlotOpened.GetSink(); }

 private:
  rt::Signal<void(int32_t, int32_t)> m_CountLeft;
  rt::Signal<void()> m_FarmsChanged;
  rt::Signal<void(int32_t)> m_SlotOpened;
};
