#pragma once
// What the room list's rows read of the list and ask of the room windows, given with each record
// by the room list. Without it a row shows no new mark and the rooms' icons (not their
// locations), and its buttons open nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CDRoomInfo;

struct QmRoomListView {
  std::function<bool()> isLocationView;
  std::function<bool(int32_t roomKey)> isNew;
  std::function<void(const std::shared_ptr<CDRoomInfo>& room)> swap, upgrade;
  std::function<void(int32_t roomKey, const std::string& currentName)> rename;
};
