#pragma once
// The foundation's texts by row (foundation/neighbour_services.h) are the game string table's.

#include "foundation/neighbour_services.h"

QmGameStringSource MakeQmGameStringSource();
