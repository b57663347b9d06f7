#include "flow/wiring/qm_client_wiring.h"

#include <functional>
#include <memory>

#include "characters/handler/qm_my_pet_handler.h"
#include "context/field/qm_field_balloons.h"
#include "field/build/qm_task_setting_field.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/placement/qm_placed_object_taps.h"
#include "field/tasks/qm_field_tasks.h"
#include "field_ai/qm_field_ai_answers.h"
#include "field_ai/qm_handler_pools.h"
#include "field_ai/qm_invited_npc.h"
#include "field_ai/qm_my_pet_answers.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field_ai/qm_pet_neighbours.h"
#include "field_ai/qm_placed_object_characters.h"
#include "field_ai/qm_scene_cast.h"
#include "field_ai/qm_visitor_characters.h"
#include "field_overlay/qm_character_edge_pointers.h"
#include "field_overlay/qm_field_object_craft_spots.h"
#include "field_overlay/qm_home_balloon_sources.h"
#include "field_overlay/qm_panel_field_build_balloons.h"
#include "field_overlay/qm_panel_home_balloon_calls.h"
#include "field_overlay/qm_result_obj_quest_item_minus.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/qm_field_ai_balloons.h"
#include "flow/qm_field_task_npcs.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_play_start_field.h"
#include "requests/qm_request_pet.h"
#include "requests/qm_request_pet_feeding.h"
#include "context/option/cd_game_option.h"
#include "ui/windows/qm_ui_window_main_menu.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"
#include "ui/windows/timeline/qm_guest_book_visitor_open.h"

void QmWireFieldAI() {
  // The field's one route finder: the tile manager builds its node map and refreshes its bits.
  FieldPathFinderSeam().Install(std::make_shared<QmPathfinder2D>());
  // The field set-up steps' summoned NPCs and zone-open balloons.
  FieldTaskNpcsSeam().Install(MakeQmFieldTaskNpcs());
  // A food invitation brings its NPC to the food.
  InvitedNpcSeam().Install(std::make_shared<QmInvitedNpc>());
  // The guest-book writers visit the own home; their balloons open the guest book.
  VisitorCastSeam().Install(std::make_shared<QmVisitorCharacters>(
      [] { return QmGlobalLocalDBMgr::Get().Option().High_Spec_ON(); }, &QmOpenGuestBookByVisitor));
  // A tap on furniture sends the player's character to its free spots; summons go to the NPCs.
  PlacedObjectCharactersSeam().Install(QmMakePlacedObjectCharacters());
  // Scripted talkers speak through the home's balloon panel (while there is one).
  UIFieldBalloonPanelSeam().Install(std::make_shared<QmFieldDialogBalloons>());
  // The HUD targets' selection tells the home's fly-out manager where rewards land.
  UIResultObjectTargetsSeam().Install(std::make_shared<QmResultObjectTargets>());
  // The start of play sets up the NPC manager and the guest-book visitors.
  PlayStartFieldSeam().Install(MakeQmPlayStartField());
  // Quest NPCs and automatic visits reach the NPC manager; the own pet's controller is the pet
  // manager's.
  FieldAISeam().Install(std::make_shared<QmFieldAIAnswers>());
  MyPetHandlerSeam().Install(std::function<QmObjectHandler*()>(&QmMyPetHandler));
  PetBalloonsSeam().Install(MakeQmPanelPetBalloons());
  PetFollowerSeam().Install(MakeQmMyPetFollower());
  FieldBalloonsSeam().Install(MakeQmPanelFieldBalloons());
  // The home object balloons read the placed objects' balloon points and the NPCs out; the NPC
  // manager rebuilds the summon balloons when NPCs come and go.
  BalloonPlacedObjectsSeam().Install(std::make_shared<QmPlacementBalloonPoints>());
  BalloonNPCsSeam().Install(MakeQmManagerBalloonNPCs());
  NPCSummonBalloonsSeam().Install(QmRefreshSummonBalloons(&QmPanelUpdateSummonNPCBalloon));
  PetFieldSeam().Install(MakeQmPetField());
  FieldBuildBalloonsSeam().Install(MakeQmPanelFieldBuildBalloons());
  // Crafting balloons read the craft kind of each action spot of the placed object.
  BalloonCraftSpotsSeam().Install(QmBalloonCraftSpots(&QmFieldObjectCraftSpots));
  // Characters off screen show their pointer at the edge, under the balloon panel.
  CharacterEdgePointersSeam().Install(std::shared_ptr<IQmCharacterEdgePointers>(std::make_shared<QmCharacterEdgePointers>()));
  // NPC and pet handlers (the managers', the tutorial's, the scripted scenes') share one pool.
  auto handlerPools = std::make_shared<QmFieldHandlerPools>();
  NPCHandlerPoolSeam().Install(std::shared_ptr<IQmNPCHandlerPool>(handlerPools));
  PetHandlerPoolSeam().Install(std::shared_ptr<IQmPetHandlerPool>(handlerPools));
  SceneCastSeam().Install(std::make_shared<QmSceneCast>(handlerPools, handlerPools));
  QuestItemMinusSeam().Install(QmQuestItemMinus(&QmResultObjQuestItemMinus));
  MainMenuPetBalloonsSeam().Install(QmMainMenuPetBalloons(&QmPanelShowPetExploreBalloons));
}
