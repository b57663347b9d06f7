#pragma once
// The own avatar's walks and spot check-outs in a shared space go to its channel
// (qm_move_services.h).

#include <memory>

class IQmSharedSpaceMoves;

std::shared_ptr<IQmSharedSpaceMoves> MakeQmSharedSpaceMoves();
