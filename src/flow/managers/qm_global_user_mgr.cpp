#include "flow/managers/qm_global_user_mgr.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "characters/actions/qm_character_field_actions.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "field_ai/qm_npc_manager.h"
#include "field/build/qm_task_setting_field.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "network/qm_net_random.h"
#include "runtime/binding/data_context.h"
#include "social/qm_space_characters.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/pool/pool_messages.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/world/npc_data.h"
#include "assets/qm_reset_stage.h"

QmGlobalUserMgr* QmGlobalUserMgr::Get() {
  if (QmGlobalUserMgr* instance = m_Instance.Get()) return instance;
  if (!m_IsAllowMake || rt::Application::IsQuitting()) return nullptr;
  return MakeOnNewObject("QmGlobalUserMgr");
}

void QmGlobalUserMgr::DestroyInstance() {
  QmGlobalUserMgr* instance = m_Instance.Get();
  if (!instance) return;
  if (ClientData::Current() == instance->data_) ClientData::SetCurrent(nullptr);
  rt::Object::Destroy(instance->GetGameObject());
  m_Instance = nullptr;
}

void QmGlobalUserMgr::ResetForTests() {
  ResetInstance();
  ClientData::SetCurrent(nullptr);
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmGlobalUserMgr::ResetForTests", &QmGlobalUserMgr::ResetForTests)

void QmGlobalUserMgr::Awake() {
  m_Instance = this;
  mObjectPool = GetGameObject()->GetComponent<rt::SpawnPool>();
  if (!mObjectPool) mObjectPool = GetGameObject()->AddComponent<rt::SpawnPool>();
}

bool QmGlobalUserMgr::Init() {
  QmMonoSingleton::Init();
  if (data_) return false;
  data_ = std::make_shared<ClientData>();
  data_->Init();
  ClientData::SetCurrent(data_);
  return true;
}

const std::shared_ptr<ClientData>& QmGlobalUserMgr::Data() {
  if (!data_) Init();
  return data_;
}

void QmGlobalUserMgr::SettingContext() {
  Data();
  ClientData::SetCurrent(data_);
  // The two UI roots are the objects the window manager and the common UI sit on (their
  // templates name them otherwise).
  rt::GameObject* roots[] = {QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get()->GetGameObject() : nullptr,
                             QmUIGlobalCommon::IsInstancing() ? QmUIGlobalCommon::Get()->GetGameObject() : nullptr};
  for (rt::GameObject* go : roots) {
    if (!go) continue;
    auto* holder = go->GetComponent<rt::binding::RootContext>();
    if (!holder) holder = go->AddComponent<rt::binding::RootContext>();
    holder->SetContext(data_);
  }
}

void QmGlobalUserMgr::SpawnMyCharacter() {
  if (!RoomCharactersSeam().Get().SpawnMyRoomChar())
    rt::Debug::Log("QmGlobalUserMgr: no room character handler; the player's avatar is not placed");
}

std::string QmGlobalUserMgr::CharacterTemplateName(const ICharLook& look) {
  using namespace Quenmar::GameData;
  switch (look.GetCharKind()) {
    case eQmCharKind::Player: {
      const DBC_CharData* row = DBC_CharData::GetData(static_cast<Ref_CharData>(look.GetCharID()), false);
      return row ? std::string(row->ResName()) : std::string();
    }
    case eQmCharKind::Npc: {
      const DBC_NpcData* row = DBC_NpcData::GetData(look.GetCharID(), false);
      return row ? std::string(row->NpcObjName()) : std::string();
    }
    case eQmCharKind::Pet: {
      const DBC_PetData* row = DBC_PetData::GetData(look.GetCharID(), false);
      if (!row) return {};
      switch (look.GetCharEolutionLv()) {
        case 2: return std::string(row->PetE2PrefabName());
        case 3: return std::string(row->PetE3PrefabName());
        case 4: return std::string(row->PetE4PrefabName());
        case 5: return std::string(row->PetE5PrefabName());
        default: return std::string(row->PetE1PrefabName());
      }
    }
    default:
      return {};
  }
}

namespace {

// A build without character bodies has no bundle for them: nothing to make, nothing to report.
bool HasCharacterBundle() {
  const BuildInfo* info = QmLoadAsset::buildinfo();
  if (!info || !info->IsBundleLoad) return true;
  std::error_code ignored;
  return std::filesystem::is_regular_file(QmAssetBundlesMgr::FilePathOf("character"), ignored);
}

}  // namespace

rt::Routine QmGlobalUserMgr::ResourcesCashingProcess() {
  QmUtil::BeginAssetBundle(eBundleNameType::Character);
  std::vector<std::string> names;
  if (const auto* rows = HasCharacterBundle() ? Quenmar::GameData::DBC_CharData::GetAll() : nullptr)
    for (const auto* row : *rows) names.emplace_back(row ? std::string(row->ResName()) : std::string());
  for (const std::string& name : names) {
    if (!name.empty()) QmUtil::ResourcesLoad(name, eBundleNameType::Character, false, true);
    co_await rt::NextFrame{};
  }
  QmUtil::EndAssetBundle(eBundleNameType::Character);
  co_await rt::NextFrame{};
}

QmObjectChar* QmGlobalUserMgr::SpawnCharacter(const ICharLook& look, bool usePool) {
  const std::string name = CharacterTemplateName(look);
  if (name.empty()) return nullptr;
  if (!HasCharacterBundle()) return nullptr;
  rt::GameObject* instance = nullptr;
  if (usePool) {
    if (!mObjectPool) return nullptr;
    rt::Transform* copy = QmUtil::SpawnWithBundle(mObjectPool, name, eBundleNameType::Character);
    instance = copy ? copy->GetGameObject() : nullptr;
  } else {
    auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(
        QmUtil::ResourcesLoad(name, eBundleNameType::Character, false, false));
    instance = prefab ? prefab->Instantiate() : nullptr;
  }
  if (!instance) return nullptr;
  auto* body = instance->GetComponent<QmObjectChar>();
  if (!body) {
    if (usePool) {
      mObjectPool->Despawn(instance->GetTransform());
    } else {
      rt::Object::Destroy(instance);
    }
    return nullptr;
  }
  body->AllowStartAniState = false;
  body->SetMeshCashingInfo(true, true, look.GetCharKind(), instance->GetInstanceID());
  if (usePool) {
    body->CreateType = QmObjectChar::eCreateType::UsePool;
  } else {
    body->CreateType = QmObjectChar::eCreateType::Instantiate;
    body->OnSpawned();
  }
  return body;
}

void QmGlobalUserMgr::DespawnCharacter(QmObjectChar* body) {
  if (!body) return;
  rt::GameObject* go = body->GetGameObject();
  // A body of an earlier login's pool (a window kept over the new login still shows it) is not
  // this pool's: it is destroyed as a made one is.
  if (body->CreateType == QmObjectChar::eCreateType::UsePool && mObjectPool && mObjectPool->Owns(go->GetTransform())) {
    // The pool's notice reaches active objects only: a body whose window has already gone hears
    // it here, or its next owner gets it still holding this life's routines and animation.
    if (!go->ActiveInHierarchy()) body->OnDespawned();
    mObjectPool->Despawn(go->GetTransform());
    return;
  }
  go->BroadcastMessage(rt::PoolMessage::OnDespawned);
  rt::Object::Destroy(go);
}

namespace {

using Opt = eQmSettingFieldOption;
// The nearest the visited friend stands to the visitor, as when she follows a walk.
constexpr int32_t kHostRingsAside = 3;
bool HasOption(int32_t options, Opt bit) { return (options & static_cast<int32_t>(bit)) != 0; }

void PlayStand(QmObjectHandler& handler) {
  handler.SettingStartAnimInfo("stand01", "", static_cast<int32_t>(QmSkelAnimControl::ePlayType::AutoSetting), true, "Max");
}

// The tiles of the field's first door area.
std::vector<TileCoord> DoorTiles(QmFieldTileMgr& mgr) {
  std::vector<QmFieldArea*> doors = mgr.GetAreaList(false, {eQmFieldAreaKind::Door});
  return doors.empty() ? std::vector<TileCoord>{} : doors.front()->Info.GetTileCoords(false, false);
}

// A door tile of the field chosen at random, other than `taken` (where another character of the
// room already stands) while the door has another; the avatar walks out of the room when there is
// none.
void PlaceAtDoor(QmObjectHandler& handler, QmObjectChar& body, QmFieldTileMgr& mgr, std::optional<TileCoord> taken) {
  std::vector<TileCoord> tiles = DoorTiles(mgr);
  if (tiles.empty()) {
    handler.Actions().SetRoomOut(IQmRoomOutSpots::eActionType::RoomOut_Host);
  } else {
    if (taken && tiles.size() > 1) tiles.erase(std::remove(tiles.begin(), tiles.end(), *taken), tiles.end());
    const int32_t pick = Quenmar::Network::QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(tiles.size()));
    body.SetPositionByTileCoord(tiles[static_cast<size_t>(pick)], false);
  }
  PlayStand(handler);
}

void PlaceRoomChar(QmObjectHandler* handler, int32_t options, TileCoord prevCoord,
                   std::optional<TileCoord> taken = std::nullopt) {
  QmObjectChar* body = handler ? handler->CharObj() : nullptr;
  if (!body) return;
  handler->GetGameObject()->SetActive(HasOption(options, Opt::CharIsShow));
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  if (!HasOption(options, Opt::CharIsShow) || !mgr) return;
  const int32_t prevOnly = static_cast<int32_t>(Opt::UsePrevCoord);
  const int32_t mask = prevOnly | static_cast<int32_t>(Opt::CharIsFirstSet);
  if ((options & mask) == prevOnly) {
    TileCoord tile = prevCoord;
    const QmFieldTileInfo* prev = mgr->GetTileInfo(prevCoord);
    if (!(prev && prev->IsWalkable(eQmWalkableKind::CharObject)) &&
        !mgr->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, prevCoord, prevCoord, 0, 10, tile, 0)) {
      PlaceAtDoor(*handler, *body, *mgr, taken);
      return;
    }
    body->SetPositionByTileCoord(tile, false);
  } else if (HasOption(options, Opt::CharIsFirstSet)) {
    PlaceAtDoor(*handler, *body, *mgr, taken);
    return;
  }
  if (HasOption(options, Opt::CharSetStandAni)) PlayStand(*handler);
}

}  // namespace

void QmGlobalUserMgr::SettingRoomCharHide(int32_t options) {
  if (!HasOption(options, Opt::CharIsShow)) {
    if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->GetGameObject()->SetActive(false);
    if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->DespawnAllImmediate();
    return;
  }
  if (HasOption(options, Opt::FriendVisit) || HasOption(options, Opt::SquareVisit)) {
    QmDespawnEveryNPCs();
    return;
  }
  if (QmObjectHandler* friendHandler = QmObjectHandler::UniqueRoomFriendHandler())
    friendHandler->GetGameObject()->SetActive(false);
}

void QmGlobalUserMgr::SettingRoomCharPosition(int32_t options, TileCoord prevCoord) {
  PlaceRoomChar(QmObjectHandler::UniqueRoomCharHandler(), options, prevCoord);
  QmObjectHandler* friendHandler = QmObjectHandler::UniqueRoomFriendHandler();
  if (!friendHandler) return;
  int32_t friendOptions = options;
  if (HasOption(options, Opt::FriendVisit)) {
    // A hidden handler only marks its body for later, and the placing below needs the body.
    friendHandler->GetGameObject()->SetActive(true);
    friendHandler->SpawnObject();
    // A tap on the visited friend opens the character menu on its emotions.
    QmSetCharacterMenuTap(*friendHandler);
    friendOptions |= static_cast<int32_t>(Opt::CharIsShow);
  } else {
    QmClearCharacterMenuTap(*friendHandler);
    friendHandler->DespawnObject(false);
    friendOptions &= ~static_cast<int32_t>(Opt::CharIsShow);
  }
  // Not on the player's own tile.
  QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
  std::optional<TileCoord> taken;
  if (QmObjectChar* body = mine && mine->GetGameObject()->ActiveSelf() ? mine->CharObj() : nullptr) taken = body->MyCoord();
  PlaceRoomChar(friendHandler, friendOptions, prevCoord, taken);
  // The door is a tile or two wide, and two names over bodies that close overlap: the host steps
  // as far aside as she keeps when she follows the visitor's walks.
  QmObjectChar* host = friendHandler->CharObj();
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  // Without a door both walk out of the room instead.
  if (!HasOption(options, Opt::FriendVisit) || !taken || !host || !mgr || DoorTiles(*mgr).empty()) return;
  const TileCoord at = host->MyCoord();
  if (std::max(std::abs(at.x - taken->x), std::abs(at.y - taken->y)) >= kHostRingsAside) return;
  TileCoord aside;
  if (mgr->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, *taken, at, kHostRingsAside, 30, aside, 0))
    host->SetPositionByTileCoord(aside, false);
}

void QmGlobalUserMgr::Update() {
  // Handlers that went inactive since the last frame return their bodies.
  QmObjectHandler::DespawnProcess();
  if (data_ && data_->MyHudDisplay) {
    data_->MyHudDisplay->Update();
    ++hudUpdates_;
  }
}

void QmGlobalUserMgr::OnDestroy() { ForgetIfInstance(this); }

void QmGlobalUserMgr::OnApplicationQuit() { m_IsAllowMake = false; }
