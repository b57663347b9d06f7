#pragma once
// A refused target shows the field's miss marker.

#include <memory>

class IQmMoveFailureMarker;

std::shared_ptr<IQmMoveFailureMarker> MakeQmIndicatorFailureMarker();
