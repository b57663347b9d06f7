#pragma once
// What the rows, the widget kit and the drag items ask of the dress room,
// answered by the window while it exists (the client's wiring installs these).

#include <memory>

class IQmUIDressRoom;
class IQmUIDisplayWindows;

std::shared_ptr<IQmUIDressRoom> MakeDressRoomEquipSlots();
std::shared_ptr<IQmUIDisplayWindows> MakeDressRoomDisplayWindows(std::shared_ptr<IQmUIDisplayWindows> below);
