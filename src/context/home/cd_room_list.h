#pragma once
// What the room requests tell the room windows that show them: the owned rooms changed (a swap,
// an upgrade, a rename, a kept edit), a room bought (tagged new until the list's manage tab has
// shown it) and a room entered (the room menu binds to it). The new tags are kept for the run.

#include <cstdint>
#include <set>

#include "runtime/base/signal.h"

class CDRoomList {
 public:
  static CDRoomList* Get();

  void OwnedRoomsChanged() { m_OwnedRoomsChanged.Raise(); }
  rt::Sink<void()> OnOwnedRoomsChanged() { return m_OwnedRoomsChanged.GetSink(); }
  // The room is tagged new first, then the list that shows the rooms on sale is told.
  void RoomBought(int32_t fieldSeq) {
    m_NewTags.insert(fieldSeq);
    m_RoomBought.Raise();
  }
  rt::Sink<void()> OnRoomBought() { return m_RoomBought.GetSink(); }
  void RoomEntered() { m_RoomEntered.Raise(); }
  rt::Sink<void()> OnRoomEntered() { return m_RoomEntered.GetSink(); }

  bool HasNewTag(int32_t fieldSeq) const { return m_NewTags.contains(fieldSeq); }
  bool HasNewTags() const { return !m_NewTags.empty(); }
  void ClearNewTags() { m_NewTags.clear(); }

 private:
  std::set<int32_t> m_NewTags;
  rt::Signal<void()> m_OwnedRoomsChanged;
  rt::Signal<void()> m_RoomBought;
  rt::Signal<void()> m_RoomEntered;
};
