#include "network/messages/game_data_enums.h"

namespace Quenmar::GameData {

// Every kind here is defined with its table group.

}  // namespace Quenmar::GameData
