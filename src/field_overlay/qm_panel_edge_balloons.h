#pragma once
// The expedition objects' edge pointers on the field's balloon panel.

#include <memory>

class IQmEdgeBalloons;

std::shared_ptr<IQmEdgeBalloons> MakeQmPanelEdgeBalloons();
