// The characters and the field's subsystems around them, bound to each other: the NPCs and pets
// walk, wander and talk through the characters' own movement and titles; the player's taps walk
// the own avatar and show the field's real move markers; the summoned NPCs and the own pet follow
// the avatar through the field AI's managers.

#include <memory>

#include "characters/actions/qm_farming_link.h"
#include "characters/handler/qm_room_char_handler_answers.h"
#include "characters/movement/qm_character_tap_answers.h"
#include "characters/movement/qm_indicator_failure_marker.h"
#include "characters/movement/qm_move_services.h"
#include "characters/titles/qm_context_characters.h"
#include "context/context_neighbours.h"
#include "field_ai/qm_my_pet_answers.h"
#include "field_ai/qm_npc_characters.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field_ai/qm_pet_neighbours.h"
#include "field_ai/qm_summon_npc_follow.h"
#include "flow/qm_game_option_field.h"
#include "flow/wiring/qm_client_wiring.h"
#include "requests/qm_request_chat.h"
#include "field_ai/qm_pet_characters.h"
#include "ui/windows/qm_ui_window_game_option.h"

void QmWireCharacterLinks() {
  ContextCharactersSeam().Install(MakeContextCharacters());
  FieldTapAnswersSeam().Install(MakeCharacterTapAnswers());
  MoveFailureMarkerSeam().Install(MakeQmIndicatorFailureMarker());
  NPCCharactersSeam().Install(MakeQmCharacterNPCs());
  PetCharactersSeam().Install(MakeQmCharacterPets());
  // A check-in the server says is already done: the own character stands (not forced).
  OwnCharacterStandSeam().Install(QmOwnCharacterStand(&QmStandOwnRoomCharacter));
  // The room character farms and eats at placed objects (a visited friend beside it).
  FarmingCharactersSeam().Install(std::make_shared<QmRoomFarmingCharacters>());
  MyPetSquareMovesSeam().Install(MakeQmMyPetSquareMoves());
  SummonNpcFollowSeam().Install(QmSummonNpcFollow(&QmFollowSummonNPC));
  GameOptionFieldSeam().Install(MakeQmGameOptionField());
}
