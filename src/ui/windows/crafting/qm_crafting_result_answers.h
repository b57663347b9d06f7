#pragma once
// The result window's neighbours (qm_crafting_result_neighbours.h): the make window's last
// count, the timeline writer's crafting card and the crafting guide's next step.

#include <memory>

class IQmCraftingResultNeighbours;

std::shared_ptr<IQmCraftingResultNeighbours> MakeQmCraftingResultNeighbours();
