#pragma once
// The room's exits are the field's registered room-out spots, as the characters see them.

#include <memory>

class IQmRoomOutSpots;

std::shared_ptr<IQmRoomOutSpots> MakeQmFieldRoomOutSpots();
