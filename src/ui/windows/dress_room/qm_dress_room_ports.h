#pragma once
// What the rows, the widget kit and the drag items ask of the dress room,
// answered by the window while it exists (the client's wiring installs these).

#include <memory>

class IQmUIDressRoom;

std::shared_ptr<IQmUIDressRoom> MakeDressRoomEquipSlots();
