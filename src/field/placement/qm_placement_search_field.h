#pragma once
// The placement search finds the copies placed last in the object registry
// (field/objects/qm_util_placement.h).

#include <memory>

class IQmPlacementSearchField;

std::shared_ptr<IQmPlacementSearchField> MakeQmPlacementSearchField();
