#include "flow/wiring/qm_client_wiring.h"

#include <memory>
#include <optional>

#include "characters/handler/qm_my_pet_handler.h"
#include "context/field/qm_field_balloons.h"
#include "context/field/qm_field_world.h"
#include "characters/handler/qm_object_handler.h"
#include "field_ai/qm_field_ai_answers.h"
#include "field_ai/qm_handler_pools.h"
#include "field_ai/qm_scene_cast.h"
#include "field_ai/qm_npc_manager.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field_ai/qm_pet_neighbours.h"
#include "field_ai/qm_invited_npc.h"
#include "field_ai/qm_visitor_characters.h"
#include "field_ai/qm_placed_object_characters.h"
#include "field/placement/qm_placed_object_taps.h"
#include "field/build/qm_task_setting_field.h"
#include "field/tasks/qm_field_tasks.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/objects/qm_field_object.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "field_overlay/qm_character_edge_pointers.h"
#include "field_overlay/qm_home_balloon_sources.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/animation_rules.h"
#include "gamedata/world/balloon_icon_type.h"
#include "requests/qm_request_pet.h"
#include "requests/qm_request_pet_feeding.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/transform.h"
#include "context/option/cd_game_option.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/qm_flow_play_start.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/qm_ui_window_main_menu.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_main.h"
#include "ui/windows/farming_pets_expeditions/qm_pet_catch_ports.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/qm_play_start.h"

namespace {

rt::Routine InitFriendVisits() {
  if (QmFriendAvatarManager* visits = QmFriendAvatarManager::GET()) visits->init();
  co_return;
}

// The start of play's field steps: the own home's pets, the NPC manager's set-up and the
// guest-book visitors.
class PlayStartField final : public IQmPlayStartField {
 public:
  std::optional<rt::Routine> InitMyPets() override {
    QmPetManager* pets = QmPetManager::Get();
    return pets ? std::optional<rt::Routine>(pets->initDovrel()) : std::nullopt;
  }
  bool HasNPCManager() override { return QmNPCManager::Get() != nullptr; }
  rt::Routine NPCManagerInit() override {
    const bool fromLogin = QmGlobalGameStatusMgr::IsInstancing() && QmGlobalGameStatusMgr::Get()->PlayStart().IsStartFromLogin;
    QmNPCManager* manager = QmNPCManager::Get();
    return manager ? manager->Init(fromLogin) : Nothing();
  }
  std::optional<rt::Routine> SpawnFriendVisitManager() override { return InitFriendVisits(); }

 private:
  static rt::Routine Nothing() { co_return; }
};

// The pets' explore balloons on the home's balloon panel (none while the home has no panel).
class PanelPetBalloons final : public IQmPetBalloons {
 public:
  void RemoveExploreBalloons() override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) panel->RemoveBalloon(QmBalloonKind::PETBUFFGETITEM);
  }
  void AddExploreBalloon(QmPetAICtrl& pet, int64_t petUid) override {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    if (!panel) return;
    const QmBalloonKind kind = QmBalloonKind::PETBUFFGETITEM;
    const rt::Vector3 at = pet.TalkBtnPos ? pet.TalkBtnPos->Position() : pet.GetTransform()->Position();
    auto record = panel->AddBalloon(
        kind, petUid, rt::LayerMask::NameToLayer("Field"), at, QmUIPanelFieldBalloon::eTweenSelfState::Enable,
        [panel](QmBalloonKind k, int64_t key) { panel->OnClick_DefaultBalloonIcon(k, key); }, nullptr,
        [panel](QmBalloonKind k, int64_t key) { panel->OnTweenDisable_DefaultBalloonIcon(k, key); }, false);
    if (record && record->Balloon) {
      const auto* row = Quenmar::GameData::DBC_BalloonIconType::GetData(kind, false);
      if (row && !row->MediumIcon().empty()) record->Balloon->SetIconImage(row->MediumIcon());
      record->Balloon->HaveFoodPassword(false);
    }
    pet.SetUIBalloonInfo(record);
  }
  void PlaceBalloon(QmUIFieldBalloonInfo& balloon, rt::Vector3 worldPos) override { balloon.SrcWorldPos = worldPos; }
};

// The contexts' balloons on the home's balloon panel: removals by kind, the home object adders
// (default, market, hot-time, expedition, new-mail and no-target balloons) and the own pet's
// explore balloon.
class PanelFieldBalloons final : public IQmFieldBalloons {
 public:
  void AddMarketBalloon(rt::Object* stall, bool showAction, bool visiting) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      QmHomeBalloons(*panel).AddMarketBalloon(stall, showAction, visiting);
  }
  void RemoveBalloon(QmBalloonKind kind) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) panel->RemoveBalloon(kind);
  }
  void AddDefaultBalloon(QmBalloonKind kind, rt::Object* placed, bool showAction) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      QmHomeBalloons(*panel).AddDefaultBalloon(kind, placed, showAction);
  }
  void SettingHottimeEventBalloon(bool editMode) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      QmHomeBalloons(*panel).SettingHottimeEventBalloon(editMode);
  }
  void SettingExploreBalloons() override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      QmHomeBalloons(*panel).SettingExploreBalloons(FieldWorldSeam().Get().IsEditMode());
  }
  void ShowExploreBallon(int64_t petUid) override {
    if (QmPetManager* pets = QmPetManager::Get()) pets->ShowExploreBallon(petUid);
  }
  void RemoveNewMailBalloon() override { RemoveBalloon(QmBalloonKind::MAILBOXNEW); }
  void ShowNewMailBalloon() override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*panel).ShowNewMailBalloon();
  }
  void SettingNoTargetUseItemBalloon(const std::vector<std::shared_ptr<CDFieldObject>>& records) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*panel).SettingNoTargetUseItemBalloon(records);
  }
};

// The NPCs out, as the summon balloons count them.
class ManagerNPCs final : public IQmBalloonNPCs {
 public:
  bool AnySpawned() const override {
    const QmNPCManager* m = QmNPCManager::Get();
    return m && (!m->SpawnedNPCList.empty() || !m->SpawnedQuestNPCList.empty() || !m->SpawnedSummonNPCList.empty() ||
                 !m->SpawnedSummonNPCList_Friend.empty());
  }
  bool IsSummoned(int32_t npcId) const override {
    const QmNPCManager* m = QmNPCManager::Get();
    return m && (m->SpawnedSummonNPCList.count(npcId) > 0 || m->SpawnedSummonNPCList_Friend.count(npcId) > 0);
  }
  bool CheckNPCSpawned(int32_t npcId) const override {
    const QmNPCManager* m = QmNPCManager::Get();
    return m && m->CheckNPCSpawned(npcId);
  }
  int32_t SummonedCount() const override {
    const QmNPCManager* m = QmNPCManager::Get();
    return m ? static_cast<int32_t>(m->SpawnedSummonNPCList.size()) : 0;
  }
};

// The request layer's own pet: the pet manager's, and its reactions.
class MyPetFollower final : public IQmPetFollower {
 public:
  bool Exists() const override {
    const QmPetAICtrl* pet = QmPetManager::MyPetAICtrl();
    return pet && pet->PetHandler;
  }
  void PlayAnimation(int32_t animation) override {
    if (QmPetAICtrl* pet = QmPetManager::MyPetAICtrl())
      pet->PlayPetAnimation(
          Quenmar::GameData::QmAnimationRules::NameOf(static_cast<Quenmar::GameData::Ref_AnimationLists>(animation)),
          false);
  }
  void LevelUpAnimation() override {
    if (QmPetAICtrl* pet = QmPetManager::MyPetAICtrl()) pet->LevelUpAnimation();
  }
};

// A field build refreshes the home's object balloons once its objects stand: in edit form in the
// edit mode, in visitor form on a friend's visit.
class PanelFieldBuildBalloons final : public IQmFieldBuildBalloons {
 public:
  void SettingFieldBalloons(const CDField& field, int32_t options, bool isEditField) override {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    if (!panel) return;
    auto has = [options](eQmSettingFieldOption bit) { return (options & static_cast<int32_t>(bit)) != 0; };
    const bool edit = has(eQmSettingFieldOption::IsEditMode);
    const bool friendVisit = has(eQmSettingFieldOption::FriendVisit);
    QmHomeBalloons(*panel).SettingFieldBalloons(&field, edit || friendVisit, edit, friendVisit,
                                                has(eQmSettingFieldOption::IsNpcFriendVisit), isEditField);
  }
};

// The field set-up steps' NPCs: the friend's summoned NPCs through the NPC manager, and the
// zone-open balloons of a field in the owner's form on the balloon panel.
class FieldTaskNpcs final : public IQmFieldTaskNpcs {
 public:
  bool HasNpcManager() const override { return QmNPCManager::Instance() != nullptr; }
  void DespawnSummonNPC_Friend_All() override {
    if (QmNPCManager* npcs = QmNPCManager::Instance()) npcs->DespawnSummonNPC_Friend_All();
  }
  void SpawnSummonNPC(int32_t npcId, TileCoord tile, int64_t objectKey, bool ownFriend) override {
    if (QmNPCManager* npcs = QmNPCManager::Instance()) npcs->SpawnSummonNPC(npcId, tile, objectKey, ownFriend);
  }
  void SettingZoneOpenBalloon(const std::shared_ptr<CDField>& field) override {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      QmHomeBalloons(*panel).SettingZoneOpenBalloon(field.get(), false);
  }
};

}  // namespace

void QmWireFieldAI() {
  // The field's one route finder: the tile manager builds its node map and refreshes its bits.
  FieldPathFinderSeam().Install(std::make_shared<QmPathfinder2D>());
  // The field set-up steps' summoned NPCs and zone-open balloons.
  FieldTaskNpcsSeam().Install(std::make_shared<FieldTaskNpcs>());
  // A food invitation brings its NPC to the food.
  InvitedNpcSeam().Install(std::make_shared<QmInvitedNpc>());
  // The guest-book writers visit the own home; their balloons open the guest book.
  VisitorCastSeam().Install(std::make_shared<QmVisitorCharacters>(
      [] { return QmGlobalLocalDBMgr::Get().Option().High_Spec_ON(); },
      [] {
        if (!QmUIMode::Begin(eQmUIMode::Guestbook, QmUIMode::useWindowTask)) return;
        if (QmUIWindowGuestBookMain* main = QmUIMode::WindowGuestBookMain()) main->InitByMainButton();
      }));
  // A tap on furniture sends the player's character to its free spots; summons go to the NPCs.
  PlacedObjectCharactersSeam().Install(QmMakePlacedObjectCharacters());
  // Scripted talkers speak through the home's balloon panel (while there is one).
  UIFieldBalloonPanelSeam().Install(std::make_shared<QmFieldDialogBalloons>());
  // The HUD targets' selection tells the home's fly-out manager where rewards land.
  UIResultObjectTargetsSeam().Install(std::make_shared<QmResultObjectTargets>());
  // The start of play sets up the NPC manager and the guest-book visitors.
  PlayStartFieldSeam().Install(std::make_shared<PlayStartField>());
  // Quest NPCs and automatic visits reach the NPC manager; the own pet's controller is the pet
  // manager's.
  FieldAISeam().Install(std::make_shared<QmFieldAIAnswers>());
  MyPetHandlerSeam().Install(std::function<QmObjectHandler*()>([]() -> QmObjectHandler* {
    QmPetAICtrl* pet = QmPetManager::MyPetAICtrl();
    return pet ? pet->PetHandler.Get() : nullptr;
  }));
  PetBalloonsSeam().Install(std::make_shared<PanelPetBalloons>());
  PetFollowerSeam().Install(std::make_shared<MyPetFollower>());
  FieldBalloonsSeam().Install(std::make_shared<PanelFieldBalloons>());
  // The home object balloons read the placed objects' balloon points and the NPCs out; the NPC
  // manager rebuilds the summon balloons when NPCs come and go.
  BalloonPlacedObjectsSeam().Install(std::make_shared<QmPlacementBalloonPoints>());
  BalloonNPCsSeam().Install(std::make_shared<ManagerNPCs>());
  NPCSummonBalloonsSeam().Install(QmRefreshSummonBalloons([] {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*panel).UpdateSummonNPCBalloon();
  }));
  PetFieldSeam().Install(MakeQmPetField());
  FieldBuildBalloonsSeam().Install(std::shared_ptr<IQmFieldBuildBalloons>(std::make_shared<PanelFieldBuildBalloons>()));
  // Crafting balloons read the craft kind of each action spot of the placed object.
  BalloonCraftSpotsSeam().Install(QmBalloonCraftSpots([](rt::Object* placed) {
    std::vector<QmBalloonCraftSpot> spots;
    auto* object = dynamic_cast<QmFieldObject*>(placed);
    if (!rt::IsAlive(object)) return spots;
    for (const rt::Ref<QmFieldActionCtrl>& ref : object->ActionCtrls())
      if (const QmFieldActionCtrl* spot = ref.Get()) spots.push_back({spot->CraftingType, spot->CraftObjItemId});
    return spots;
  }));
  // Characters off screen show their pointer at the edge, under the balloon panel.
  CharacterEdgePointersSeam().Install(std::shared_ptr<IQmCharacterEdgePointers>(std::make_shared<QmCharacterEdgePointers>()));
  // NPC and pet handlers (the managers', the tutorial's, the scripted scenes') share one pool.
  auto handlerPools = std::make_shared<QmFieldHandlerPools>();
  NPCHandlerPoolSeam().Install(std::shared_ptr<IQmNPCHandlerPool>(handlerPools));
  PetHandlerPoolSeam().Install(std::shared_ptr<IQmPetHandlerPool>(handlerPools));
  SceneCastSeam().Install(std::make_shared<QmSceneCast>(handlerPools, handlerPools));
  QuestItemMinusSeam().Install(QmQuestItemMinus([](int32_t itemId, int32_t count, rt::Vector3 pos) -> std::optional<float> {
    QmUIPanelResultObjMgr* mgr = QmUIPanelResultObjMgr::Get();
    bool shown = false;
    const float wait = mgr ? mgr->QuestItemMinus(itemId, count, pos, &shown) : 0;
    if (!shown) return std::nullopt;
    return wait;
  }));
  MainMenuPetBalloonsSeam().Install(QmMainMenuPetBalloons([] {
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      panel->SetActiveBalloonAll(QmBalloonKind::PETBUFFGETITEM, true);
  }));
}
