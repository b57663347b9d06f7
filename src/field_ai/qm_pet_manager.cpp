/*
 * Puts pets on the field beside their owners and takes them off again, with StarPetDic as the
 * register by player id and the static myPet_ as a short cut to the own pet. A place's set-up
 * routine clears the old pets, then SpawnMyPet and, in a friend's home, SpawnFriendPet read the
 * user or visit data and hand it to Spawn. Spawn finds a tile, takes a handler from the pool,
 * starts its controller and registers it through AddPetDic. Code that removes a pet has to keep
 * the register and myPet_ in step.
 */
#include "field_ai/qm_pet_manager.h"

#include <optional>
#include <utility>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/client_data.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_neighbours.h"
#include "field/field_reset_stage.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "gamedata/pets_shops/pet_data.h"
#include "network/qm_network.h"
#include "runtime/base/format.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "skeletal/skeleton/skeleton_renderer.h"


// The own pet is registered and removed under this id, so it has to read the same in SpawnMyPet
// and DespawnMyPet for the entry to be found.
std::string QmMyPlayerId() {
  const CDUser* user = ClientData::MyUser();
  return user && user->Profile ? user->Profile->UserID().value_or(std::string()) : std::string();
}

QmPetManager* QmPetManager::Get() {
  if (QmPetManager* m = instance.Get()) return m;
  // OnDestroy leaves m_Instancing set, so a late call during teardown gets null instead of a new
  // manager. Callers have to expect that null.
  if (m_Instancing || rt::Application::IsQuitting()) return nullptr;
  m_Instancing = true;
  rt::GameObject* go = rt::GameObject::Create("PetManager");
  rt::Object::DontDestroyOnLoad(go);
  return go->AddComponent<QmPetManager>();
}

void QmPetManager::Reset() {
  if (QmPetManager* m = instance.Get()) rt::Object::DestroyImmediate(m->GetGameObject());
  instance = nullptr;
  myPet_ = nullptr;
  // With the flag cleared, Get may make a manager again.
  m_Instancing = false;
}
RT_ROOT_RECORD(QmPetViewEdit, RT_FIELD(skelAnim))
RT_COMPONENT(QmPetViewEdit)

RT_GLOBAL_RESET(kQmResetStageField, "QmPetManager", [] { QmPetManager::Reset(); })

void QmPetManager::Awake() { instance = this; }

void QmPetManager::OnDestroy() {
  // A second manager that goes away must not wipe the statics of the registered one.
  if (instance.Get() != this) return;
  instance = nullptr;
  myPet_ = nullptr;
  StopAllCoroutines();
}

// ---- set-up of each place

rt::Routine QmPetManager::SetUp(rt::Ref<QmPetManager> self, bool friendHome) {
  if (self) {
    // The old pets go before the new ones come: DespawnAll clears myPet_ and the explore balloons,
    // both of which SpawnMyPet may set.
    self->DespawnAll(true);
    self->SpawnMyPet();
    if (friendHome) self->SpawnFriendPet();
  }
  rt::NextFrame frame;
  co_await frame;
}

rt::Routine QmPetManager::initDovrel() { return SetUp(this, false); }
rt::Routine QmPetManager::initFriendHome() { return SetUp(this, true); }
rt::Routine QmPetManager::initSquare() { return SetUp(this, false); }
rt::Routine QmPetManager::initGuild() { return SetUp(this, false); }

rt::Routine QmPetManager::InitPosition_Pet() {
  rt::WaitForEndOfFrame end;
  // The pets are placed once the frame has ended, and the routine finishes one frame end later, so
  // code awaiting it resumes after the placing.
  co_await end;
  for (const auto& [id, ctrl] : StarPetDic)
    if (ctrl) ctrl->InitPostion();
  rt::WaitForEndOfFrame next;
  co_await next;
}

// ---- spawning

QmPetAICtrl* QmPetManager::Spawn(const std::string& playerId, int32_t petId, int32_t evolutionLv,
                                 QmObjectHandler* owner, TileCoord baseTile, bool isMyPet, bool isAngry,
                                 bool startFollow) {
  // The tile is looked for before a handler is taken, so when none is free the call returns null
  // with nothing to give back.
  QmFieldTileMgr* field = QmFieldTileMgr::Get();
  TileCoord tile;
  if (!field ||
      !field->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, baseTile, baseTile, kRingFrom, kRingTo, tile, 0))
    return nullptr;
  IQmPetHandlerPool& pool = PetHandlerPoolSeam().Get();
  QmObjectHandler* pet = pool.SpawnPetHandler();
  if (!pet) return nullptr;
  pet->GetTransform()->SetParent(GetTransform(), false);
  pet->GetTransform()->SetPosition(field->GetWorldPosByTileCoord(tile, eQmFieldZValue::Zero));
  pet->SetDisplayType(QmObjectHandler::eDisplay::Pet);
  // SpawnObject takes no arguments, so the pet's type, id and evolution step are stored on the
  // handler first; the body is asked for afterwards.
  pet->DisplayPetID = petId;
  pet->DisplayPetEvolutionLv = evolutionLv;
  pet->SpawnObject();
  QmObjectChar* body = pet->CharObj();
  if (body) body->SetPositionByTileCoord(tile, false);
  pet->GetGameObject()->SetName(rt::Format("Pet_{0}", {petId}));
  if (const int layer = rt::LayerMask::NameToLayer("Character"); layer >= 0) pet->GetGameObject()->SetLayerRecursively(layer);
  QmPetAICtrl* ctrl = pet->GetComponent<QmPetAICtrl>();
  // A handler without a controller cannot act as a pet. It goes back to the pool before anything
  // has been registered.
  if (!ctrl) {
    pet->DespawnObject(false);
    pool.DespawnPet(pet);
    return nullptr;
  }
  // Copied at spawn, so a later change of the manager's distance reaches just the pets spawned
  // after it.
  ctrl->distanceFromOwner = distanceFromOwner;
  ctrl->Init(owner, pet, isMyPet, isAngry);
  if (isMyPet) {
    if (body) {
      // The callback holds the controller weakly, as the body may outlive it; a tap after that
      // does nothing.
      rt::Ref<QmPetAICtrl> weak = ctrl;
      body->OnClickPlayer = [weak] {
        if (weak) PetCharactersSeam().Get().OnMyPetClick(*weak);
      };
    }
    myPet_ = ctrl;
  }
  // A pet still registered for this player leaves the field here. For the own pet, myPet_ already
  // names the new one by then.
  AddPetDic(playerId, ctrl);
  // Calls the move-start handler directly, so the pet follows without waiting for the owner's next
  // start event.
  if (startFollow) ctrl->OnOwnerMoveStart(owner);
  return ctrl;
}

void QmPetManager::SpawnMyPet() {
  CDUser* user = ClientData::MyUser();
  const std::shared_ptr<CDPet> pet = user && user->PetHouse ? user->PetHouse->GetEquipPet() : nullptr;
  if (!pet || !pet->IsEquip()) return;
  QmObjectHandler* me = QmObjectHandler::UniqueRoomCharHandler();
  QmObjectChar* body = me ? me->CharObj() : nullptr;
  if (!body) return;
  Spawn(QmMyPlayerId(), pet->PetId, pet->PetEvolutionStep(), me, body->MyCoord(), true, pet->IsAngry(), false);
  // Comes after Spawn because the balloon is attached to myPet_, which Spawn sets.
  if (pet->isCompleteExplore()) ShowExploreBallon(pet->PetUid);
}

void QmPetManager::SpawnFriendPet() {
  const std::shared_ptr<ClientData> data = ClientData::Current();
  const CDFriendHome* home = data ? data->FriendData.get() : nullptr;
  const CDProfile* profile = home ? home->Profile.get() : nullptr;
  // An equipped id of 0 is read as no pet.
  if (!profile || profile->EquippedPetId == 0) return;
  QmObjectHandler* me = QmObjectHandler::UniqueRoomCharHandler();
  QmObjectChar* myBody = me ? me->CharObj() : nullptr;
  // The friend's character may be absent; the pet is still spawned then, and the buff effect below
  // is left out.
  QmObjectHandler* friendChar = QmObjectHandler::UniqueRoomFriendHandler();
  if (!myBody) return;
  // The friend's pet stands by the visitor, not by the friend.
  if (!Spawn(home->Friend_UserId(), profile->EquippedPetId, profile->EquippedPetEvolutionStep, friendChar,
             myBody->MyCoord(), false, false, false))
    return;
  const auto* row = Quenmar::GameData::DBC_PetData::GetData(profile->EquippedPetId, false);
  if (row && !row->PBPBuffTypeEffName().empty() && friendChar)
    PetCharactersSeam().Get().ShowPetBuffEffect(*friendChar, profile->EquippedPetId);
}

// ---- despawning and look-ups

void QmPetManager::Despawn(const std::string& playerId, bool immediate) {
  rt::Ref<QmPetAICtrl> ctrl;
  // The entry and myPet_ go first, so while a delayed despawn waits, look-ups no longer find this
  // pet and a new one can be registered for the player.
  if (!StarPetDic.Remove(playerId, ctrl)) return;
  if (myPet_.Get() == ctrl.Get()) myPet_ = nullptr;
  if (!ctrl) return;
  if (immediate)
    ctrl->DespawnImmediate();
  else
    ctrl->DespawnUnit(this);
}

void QmPetManager::DespawnMyPet() { Despawn(QmMyPlayerId(), true); }

void QmPetManager::DespawnAll(bool) {
  // The loop runs over a copy with the register already empty, so it does not depend on the map
  // while the controllers are despawning.
  const auto pets = StarPetDic.Values();
  StarPetDic.Clear();
  for (const rt::Ref<QmPetAICtrl>& ctrl : pets)
    if (ctrl) ctrl->DespawnImmediate();
  myPet_ = nullptr;
  PetBalloonsSeam().Get().RemoveExploreBalloons();
}

QmPetAICtrl* QmPetManager::GetPetAICtrl(const std::string& playerId) const {
  // An entry whose pet has been destroyed gives null, the same as an unknown player.
  const rt::Ref<QmPetAICtrl>* found = StarPetDic.Find(playerId);
  return found ? found->Get() : nullptr;
}

void QmPetManager::AddPetDic(const std::string& playerId, QmPetAICtrl* ctrl) {
  rt::Ref<QmPetAICtrl> replaced;
  // Registering the same controller again renews its entry without despawning it.
  if (StarPetDic.Remove(playerId, replaced) && replaced && replaced.Get() != ctrl) replaced->DespawnImmediate();
  StarPetDic.Add(playerId, ctrl);
}

void QmPetManager::ShowExploreBallon(int64_t petUid) {
  IQmPetBalloons& balloons = PetBalloonsSeam().Get();
  // Old balloons go before the checks, so a call that fails them still clears the panel.
  balloons.RemoveExploreBalloons();
  const ObjectManager* objects = ObjectManager::instance();
  if (QmNetwork::Kind != eQmNetworkKind::Orvik || !objects || objects->CurFieldType() != FieldType::Dovrel) return;
  CDUser* user = ClientData::MyUser();
  const std::shared_ptr<CDPet> pet = user && user->PetHouse ? user->PetHouse->GetEquipPet() : nullptr;
  // The id has to be that of the equipped pet: with pet 7 equipped, a call for pet 5 adds no
  // balloon.
  if (pet && pet->PetUid == petUid && myPet_) balloons.AddExploreBalloon(*myPet_, petUid);
}
