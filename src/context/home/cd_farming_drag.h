#pragma once
// What a farming drag tells the bottom lists that show it: the count left of the seed or ampoule
// being dragged onto the field, and a change of the ampoules held (a reply, a refusal). The
// farming-select requests tell it; the lists listen while they show (they read the player's items
// when they show).

#include <cstdint>

#include "runtime/base/signal.h"

class CDFarmingDrag {
 public:
  static CDFarmingDrag* Get();

  void SeedCountLeft(int32_t useItemId, int32_t remaining) { m_SeedCountLeft.Raise(useItemId, remaining); }
  rt::Sink<void(int32_t, int32_t)> OnSeedCountLeft() { return m_SeedCountLeft.GetSink(); }
  void AmpouleCountLeft(int32_t ampouleItemId, int32_t remaining) { m_AmpouleCountLeft.Raise(ampouleItemId, remaining); }
  rt::Sink<void(int32_t, int32_t)> OnAmpouleCountLeft() { return m_AmpouleCountLeft.GetSink(); }
  void AmpoulesChanged() { m_AmpoulesChanged.Raise(); }
  rt::Sink<void()> OnAmpoulesChanged() { return m_AmpoulesChanged.GetSink(); }

 private:
  rt::Signal<void(int32_t, int32_t)> m_SeedCountLeft;
  rt::Signal<void(int32_t, int32_t)> m_AmpouleCountLeft;
  rt::Signal<void()> m_AmpoulesChanged;
};
