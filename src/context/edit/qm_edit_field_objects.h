#pragma once
// The home's food codes change the edit's working copies while editing
// (context/home/qm_home_neighbours.h).

#include "context/home/qm_home_neighbours.h"

QmEditFieldObjects MakeQmEditFieldObjects();
