#pragma once
// The windows' answer to what the item info window's buttons ask of other families
// (ui/windows/item/qm_item_info_neighbours.h), every family's in one object: the dress room,
// dye, perfume and preview windows, the timeline writer, the food password, the pet care, the
// lucky boxes and the item shop's kept tab.

#include <memory>

class IQmDressRoomNeighbours;
class IQmItemInfoNeighbours;

std::shared_ptr<IQmItemInfoNeighbours> MakeQmItemInfoNeighbours();
// The dress room's neighbours: its item info window (the owned item shown with the dress room's
// sell and use, the item it shows, an item shown as another's) and the nickname change.
std::shared_ptr<IQmDressRoomNeighbours> MakeQmDressRoomNeighbours();
