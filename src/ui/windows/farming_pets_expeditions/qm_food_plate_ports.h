#pragma once
// The empty-plate and eater windows as the plate requests reach them. What these windows do not
// answer (the food's item info) goes on to the install they replace; without one it does nothing.

#include <memory>

class IQmPlateWindows;

std::shared_ptr<IQmPlateWindows> MakeFoodPlateWindows(std::shared_ptr<IQmPlateWindows> previous);
