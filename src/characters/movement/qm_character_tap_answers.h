#pragma once
// The field's tile taps as the characters answer them: the room's own avatar walks to the tapped
// tile; on a friend's home the visited friend follows a second later, elsewhere the summoned
// NPCs follow; a tap off the tiles shows the miss marker. The client's wiring installs it into
// FieldTapAnswersSeam.

#include <functional>
#include <memory>

#include "field/camera/qm_input_manager.h"
#include "field/grid/tile_coord.h"
#include "runtime/base/seam.h"

// The summoned NPCs follow the player's avatar to a tile (the NPC manager fills it).
using QmSummonNpcFollow = std::function<void(TileCoord)>;
rt::Seam<QmSummonNpcFollow>& SummonNpcFollowSeam();

std::shared_ptr<IQmFieldTapAnswers> MakeCharacterTapAnswers();
