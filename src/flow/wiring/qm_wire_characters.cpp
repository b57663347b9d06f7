#include <functional>
#include <memory>

#include "characters/actions/qm_character_field_actions.h"
#include "characters/actions/qm_field_room_out_spots.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler_answers.h"
#include "characters/handler/qm_room_char_handler_answers.h"
#include "characters/handler/qm_ship_characters.h"
#include "characters/qm_characters.h"
#include "characters/qm_skeleton_assets.h"
#include "characters/titles/qm_character_titles.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "skeletal/sprites/qm_tk2d_collection_links.h"
#include "skeletal/sprites/qm_tk2d_material_info.h"
#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "field/build/qm_task_setting_field.h"
#include "field/placement/qm_field_taming.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "flow/managers/qm_user_mgr_characters.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/util/qm_template_assets.h"
#include "foundation/util/qm_util_skeleton_update_stop.h"
#include "ui_base/shared/atlas/qm_ui_atlas_materials.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/windows/qm_ui_window_developer.h"

void QmWireCharacters() {
  // Sprite collections read from bundles carry the game's link records and count their users here.
  QmTk2dMaterialInfo::InstallAsLinkRecord();
  rt::sprites::SpriteCollectionData::SetMaterialProvider(std::make_shared<QmTk2dSpriteCollectionLinks>());
  CharacterBodiesSeam().Install(MakeQmUserMgrCharacterBodies());
  // Worn items' and pets' buff effects are the body's skeleton effects.
  CharacterBuffEffectsSeam().Install(std::make_shared<QmSkeletonBuffEffects>());
  // The voyage ship carries the leader's look.
  ShipCharactersSeam().Install(std::make_shared<QmShipCharacters>());
  RoomCharactersSeam().Install(MakeQmHandlerRoomCharacters());
  CharacterHandlersSeam().Install(MakeQmObjectHandlers());
  RoomOutSpotsSeam().Install(MakeQmFieldRoomOutSpots());
  MySpotCharacterSeam().Install(QmMySpotCharacter(&QmMyRoomSpotCharacter));
  // The cheat console rebuilds the player's avatars when it closes.
  UIInitMyCharObjectsSeam().Install(std::function<void()>(&QmInitMyCharObjectsAll));
  // Sub-states tint a handler that uses colour instead of its widget.
  UISubStateCharacterColorSeam().Install(std::function<bool(rt::GameObject*, rt::Color)>(&QmTintHandlerColor));
  AtlasMaterialsSeam().Install(MakeQmUiAtlasMaterials());
  // Body templates name their skeleton data as assets.
  QmTemplateAssets::AssetMakerSeam().Install(QmTemplateAssets::AssetMaker(&QmSkeletonAssets::Make));
  // Full-screen windows that raise the option freeze the field's skeletons.
  QmSpine::SkeletonUpdateStoppedSeam().Install(QmSpine::SkeletonUpdateStopped(&QmUtil::SkeletonUpdateStopOn));
  RoomCharacterPlacementSeam().Install(MakeQmUserMgrRoomCharacterPlacement());
}
