#include <functional>
#include <memory>
#include <string>

#include "characters/handler/qm_ship_characters.h"
#include "characters/titles/qm_character_titles.h"
#include "characters/actions/qm_action_spot.h"
#include "characters/actions/qm_character_field_actions.h"
#include "characters/actions/qm_spot_link.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "characters/qm_skeleton_assets.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "skeletal/sprites/qm_tk2d_collection_links.h"
#include "skeletal/sprites/qm_tk2d_material_info.h"
#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "context/character/cd_char.h"
#include "field/build/qm_task_setting_field.h"
#include "field/placement/qm_field_taming.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/util/qm_template_assets.h"
#include "foundation/util/qm_util_state.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "ui_base/shared/atlas/qm_ui_atlas_material_mgr.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/windows/qm_ui_window_developer.h"

namespace {

// The UI atlas manager keeps the materials of the atlases that linked collections draw from.
class UiAtlasMaterials final : public IQmAtlasMaterials {
 public:
  void Register(rt::ui::UIAtlas* atlas) override { QmUIAtlasMaterialMgr::Register(atlas); }
  void UnRegister(rt::ui::UIAtlas* atlas) override { QmUIAtlasMaterialMgr::UnRegister(atlas); }
  std::shared_ptr<rt::Material> LoadedMaterial(const rt::ui::UIAtlas* atlas) override {
    if (!atlas) return nullptr;
    if (auto info = QmUIAtlasMaterialMgr::MaterialInfo(atlas); info && info->LoadedMaterial) return info->LoadedMaterial;
    return atlas->material();
  }
};

// Handlers take their bodies from the user manager (made on first use).
class UserMgrCharacterBodies final : public IQmCharacterBodies {
 public:
  QmObjectChar* SpawnCharacter(const ICharLook& look, bool usePool) override {
    QmGlobalUserMgr* users = QmGlobalUserMgr::Get();
    return users ? users->SpawnCharacter(look, usePool) : nullptr;
  }
  void DespawnCharacter(QmObjectChar* body) override {
    // Without the manager (torn down with the game components) the body goes with its scene.
    if (QmGlobalUserMgr::IsInstancing()) QmGlobalUserMgr::Get()->DespawnCharacter(body);
  }
};

// Hiding the field under full-screen windows reaches every handler off the UI layer.
class HandlerRoomCharacters final : public IQmRoomCharacters {
 public:
  bool SpawnMyRoomChar() override {
    QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
    if (!mine) return false;
    mine->SpawnObject();
    return mine->CharObj() != nullptr;
  }
  void SetOcclusionByUI(bool occlusion) override { QmObjectHandler::SetOcclusionByUI(occlusion); }
};

// A field build hides and places the room characters by the user manager's rules.
class UserMgrRoomCharacterPlacement final : public IQmRoomCharacterPlacement {
 public:
  std::optional<TileCoord> RoomCharCoord() override {
    QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
    QmObjectChar* body = mine ? mine->CharObj() : nullptr;
    if (!body) return std::nullopt;
    return body->MyCoord();
  }
  void SettingRoomCharHide(int32_t options) override { QmGlobalUserMgr::SettingRoomCharHide(options); }
  void SettingRoomCharPosition(int32_t options, TileCoord prevCoord) override {
    QmGlobalUserMgr::SettingRoomCharPosition(options, prevCoord);
  }
};

// Windows reach the handler on the object they place.
class ObjectHandlers final : public IQmCharacterHandlers {
 public:
  void InitCustomObject(rt::GameObject* handlerObject, const ICharLook& look, const std::string& startAnim) override {
    QmObjectHandler* h = HandlerOn(handlerObject);
    if (!h) return;
    if (!startAnim.empty()) h->StartAniState = startAnim;
    h->InitCustomObject(std::make_shared<QmCharLookDefault>(look));
  }
  void SettingStartAnimInfo(rt::GameObject* handlerObject, const std::string& animName, const std::string& attachedSkin,
                            int32_t playType, bool force, const std::string& previousAnim) override {
    if (QmObjectHandler* h = HandlerOn(handlerObject))
      h->SettingStartAnimInfo(animName, attachedSkin, playType, force, previousAnim);
  }
  void SetCustomCharWithID(rt::GameObject* handlerObject, std::shared_ptr<CDChar> look) override {
    QmObjectHandler* h = HandlerOn(handlerObject);
    if (!h || !look) return;
    if (h->DisplayType != QmObjectHandler::eDisplay::CustomCharWithID)
      h->SetDisplayType(QmObjectHandler::eDisplay::CustomCharWithID);
    h->InitCustomObject(std::make_shared<QmCharLookDefault>(eQmCharKind::Player, look->Char_ID()));
  }

 private:
  static QmObjectHandler* HandlerOn(rt::GameObject* go) { return go ? go->GetComponent<QmObjectHandler>() : nullptr; }
};

// The room's exits are the field's registered room-out spots, as the characters see them.
class FieldRoomOutSpots final : public IQmRoomOutSpots {
 public:
  std::shared_ptr<IQmCharacterActionSpot> RoomOut(eActionType kind) const override {
    return QmCharacterSpotOf(QmFieldActionCtrl::RoomOutSpot(static_cast<QmFieldActionCtrl::eActionType>(kind)));
  }
};

}  // namespace

void QmWireCharacters() {
  // Sprite collections read from bundles carry the game's link records and count their users here.
  QmTk2dMaterialInfo::InstallAsLinkRecord();
  rt::sprites::SpriteCollectionData::SetMaterialProvider(std::make_shared<QmTk2dSpriteCollectionLinks>());
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(std::make_shared<UserMgrCharacterBodies>()));
  // Worn items' and pets' buff effects are the body's skeleton effects.
  CharacterBuffEffectsSeam().Install(std::make_shared<QmSkeletonBuffEffects>());
  // The voyage ship carries the leader's look.
  ShipCharactersSeam().Install(std::make_shared<QmShipCharacters>());
  RoomCharactersSeam().Install(std::shared_ptr<IQmRoomCharacters>(std::make_shared<HandlerRoomCharacters>()));
  CharacterHandlersSeam().Install(std::shared_ptr<IQmCharacterHandlers>(std::make_shared<ObjectHandlers>()));
  RoomOutSpotsSeam().Install(std::shared_ptr<IQmRoomOutSpots>(std::make_shared<FieldRoomOutSpots>()));
  MySpotCharacterSeam().Install(QmMySpotCharacter([]() -> std::shared_ptr<IQmSpotCharacter> {
    QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
    return mine ? mine->SpotCharacter() : nullptr;
  }));
  // The cheat console rebuilds the player's avatars when it closes.
  UIInitMyCharObjectsSeam().Install(std::function<void()>([] {
    QmObjectHandler::InitObjectAll(QmObjectHandler::eDisplay::MyChar);
    QmObjectHandler::InitObjectAll(QmObjectHandler::eDisplay::CloneMyChar);
  }));
  // Sub-states tint a handler that uses colour instead of its widget.
  UISubStateCharacterColorSeam().Install(std::function<bool(rt::GameObject*, rt::Color)>([](rt::GameObject* go, rt::Color color) {
    QmObjectHandler* h = go ? go->GetComponent<QmObjectHandler>() : nullptr;
    if (!h || !h->IsUseColor()) return false;
    h->SettingVisibleColor(color);
    return true;
  }));
  AtlasMaterialsSeam().Install(std::shared_ptr<IQmAtlasMaterials>(std::make_shared<UiAtlasMaterials>()));
  // Body templates name their skeleton data as assets.
  QmTemplateAssets::AssetMakerSeam().Install(QmTemplateAssets::AssetMaker(&QmSkeletonAssets::Make));
  // Full-screen windows that raise the option freeze the field's skeletons.
  QmSpine::SkeletonUpdateStoppedSeam().Install(QmSpine::SkeletonUpdateStopped([] {
    return (static_cast<int>(QmUtil::PerformanceOption) & static_cast<int>(eQmPerformanceOption::SkeletonUpdateStop)) != 0;
  }));
  RoomCharacterPlacementSeam().Install(
      std::shared_ptr<IQmRoomCharacterPlacement>(std::make_shared<UserMgrRoomCharacterPlacement>()));
}
