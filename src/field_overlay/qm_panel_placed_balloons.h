#pragma once
// The placed objects' balloons on the field's balloon panel.

#include <memory>

class IQmPlacedObjectBalloons;

std::shared_ptr<IQmPlacedObjectBalloons> MakeQmPanelPlacedBalloons();
