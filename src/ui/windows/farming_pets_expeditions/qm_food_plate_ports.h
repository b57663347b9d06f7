#pragma once
// The empty-plate and eater windows as the plate requests and the food rows reach them. What
// these windows do not answer (the food's item info, messenger friends) goes on to the install
// they replace; without one it does nothing.

#include <memory>

class IQmPlateWindows;
class IQmSlotFoodRows;

std::shared_ptr<IQmPlateWindows> MakeFoodPlateWindows(std::shared_ptr<IQmPlateWindows> previous);
std::shared_ptr<IQmSlotFoodRows> MakeFoodEaterRows(std::shared_ptr<IQmSlotFoodRows> previous);
