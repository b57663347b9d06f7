/*
 * Keeps the NPC controllers that are out on the field and runs their arrival and departure. AI
 * groups are loaded from the game data into one dictionary; visits and quests spawn from a group,
 * while invitations and summons need none, and each controller is then entered in the list for its
 * kind. DisplayNpcID and Current_QuestId are shared state that must be set before a group is
 * spawned. A despawning visitor or quest controller removes itself from the lists, so loops that
 * despawn walk a copy. Summoned NPCs are taken out of their maps by the manager itself.
 */
#include "field_ai/qm_npc_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "field_ai/qm_npc_ai_ctrl.h"
#include "field_ai/qm_npc_ai_data.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field_ai/qm_ui_window_npc_talk.h"
#include "field/camera/camera_ctrl.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "field/field_reset_stage.h"
#include "field/grid/constants.h"
#include "field/placement/object_manager.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/qm_placement_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "gamedata/world/npc_ai_data_group.h"
#include "gamedata/world/npc_data.h"
#include "integration/qm_platform_mgr.h"
#include "network/qm_net_random.h"
#include "network/qm_server_constants.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"

RT_ROOT_RECORD(QmNpcBase)
RT_RECORD(QmNPCAIDataGroupHolder, QmNpcBase)
RT_COMPONENT(QmNPCAIDataGroupHolder)
RT_ROOT_RECORD(QmNPCManager, RT_FIELD(StopAutoSpwan))
RT_COMPONENT(QmNPCManager)

using Quenmar::GameData::DBC_NPCAIDataGroup;
using Quenmar::GameData::Type_AITargetType;
using Quenmar::Network::QmNetRandom;

namespace {

// With no ObjectManager the answer is no, which makes a quest NPC wait in tempSpawnNPCList instead
// of spawning.
bool IsOwnHome() {
  const ObjectManager* objects = ObjectManager::instance();
  return objects && objects->CurFieldType() == FieldType::Dovrel;
}

bool IsEditMode() {
  const ObjectManager* objects = ObjectManager::instance();
  return objects && objects->isEditMode;
}

bool VisitorWindowShowing() {
  IQmNPCWindows& windows = NPCWindowsSeam().Get();
  return windows.IsShowWindow(eQmWindowType::Room_Hud_Menu) || windows.IsShowWindow(eQmWindowType::Farming_Bottom_List);
}

void CloseTalkWindowIfShown() {
  if (QmUIWindowNPCTalk* talk = NPCWindowsSeam().Get().TalkWindow(); talk && talk->IsShowWindow()) talk->Close();
}

// The controllers of a list copied first: despawning takes each out of the list it walks.
template <class Map>
QmNPCManager::Ctrls CopyOf(const Map& map) {
  QmNPCManager::Ctrls out;
  for (const auto& [key, ctrl] : map) out.push_back(ctrl);
  return out;
}

// The load is awaited first because the parked quest NPCs need their AI group to be in the
// dictionary. After each wait self is tested again, since the manager may have been destroyed
// meanwhile.
rt::Routine InitRoutine(rt::Ref<QmNPCManager> self, bool isStartFromLogin) {
  if (!self) co_return;
  rt::Routine load = self->LoadDBCNPCAIData();
  co_await load;
  if (!self) co_return;
  CDUser* user = ClientData::MyUser();
  // Missing user or tutorial data counts as not done, so such a login takes the short path and the
  // visit timer is not set.
  const bool mainRoomDone = user && user->Tutorial && user->Tutorial->isTutorialComplete_MainRoom;
  if (isStartFromLogin && !mainRoomDone) {
    self->SpawnTempNpc();
    co_return;
  }
  if (user && user->GFInfo) user->GFInfo->SetTimer();
  rt::NextFrame frame;
  co_await frame;
  if (self) self->SpawnTempNpc();
}

rt::Routine LoadRoutine(rt::Ref<QmNPCManager> self) {
  rt::WaitForSeconds wait{QmNPCManager::kLoadWaitSeconds};
  co_await wait;
  if (!self) co_return;
  // Clearing has to come before loading: LoadDBC_NPCAIData returns early while the dictionary
  // still holds a group.
  if (self->ClearAllData()) self->LoadDBC_NPCAIData();
  rt::NextFrame frame;
  co_await frame;
}

}  // namespace

// ---- creation and life

QmNPCManager* QmNPCManager::Get() {
  if (QmNPCManager* m = m_instance.Get()) return m;
  if (m_Instancing || rt::Application::IsQuitting()) return nullptr;
  // Set before the template is instantiated, so a call arriving during that work cannot make a
  // second manager. It also stays set after a failure, which is why later calls return null
  // without trying the load again.
  m_Instancing = true;
  // Shipped among the built-in resources (bundle builds included), like the other managers the
  // client makes from templates at start-up.
  auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(rt::Resources::Load(PrefabPath));
  rt::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
  if (!go) return nullptr;  // no template: no manager for the rest of the run
  // The template must carry the component itself. An object without it is destroyed at once, so no
  // half-made manager stays in the scene.
  if (!go->GetComponent<QmNPCManager>()) {
    rt::Object::DestroyImmediate(go);
    return nullptr;
  }
  m_instance = go->GetComponent<QmNPCManager>();
  return m_instance.Get();
}

void QmNPCManager::Reset() {
  if (QmNPCManager* m = m_instance.Get()) rt::Object::DestroyImmediate(m->GetGameObject());
  // Cleared here as well as in OnDestroy, because after a failed creation there is no instance
  // whose destruction could do it. Afterwards Get may try the template again.
  m_instance = nullptr;
  m_Instancing = false;
}
RT_GLOBAL_RESET(kQmResetStageField, "QmNPCManager", [] { QmNPCManager::Reset(); })

void QmNPCManager::Awake() { m_instance = this; }

void QmNPCManager::OnEnable() {
  m_instance = this;
  AutoSpwanDelay = static_cast<float>(QmServerConstants::Get()->NPC_VISIT_WAIT_TIME_SECOND());
}

// Polled every frame, so a visit that was requested while neither window showed begins once one of
// them opens.
void QmNPCManager::Update() { CheckSpawnTiming(); }

void QmNPCManager::OnApplicationQuit() {
  if (m_instance.Get() == this) m_instance = nullptr;  // m_Instancing stays: no new manager
}

void QmNPCManager::OnDestroy() {
  // An object that is no longer the registered instance must not clear the statics of the one that
  // is. After OnApplicationQuit the test fails too, so m_Instancing stays set during shutdown.
  if (m_instance.Get() == this) {
    m_instance = nullptr;
    m_Instancing = false;
  }
}

rt::Routine QmNPCManager::Init(bool isStartFromLogin) { return InitRoutine(this, isStartFromLogin); }

void QmNPCManager::initNpcDatas() { StartCoroutine(LoadDBCNPCAIData()); }

rt::Routine QmNPCManager::LoadDBCNPCAIData() { return LoadRoutine(this); }

bool QmNPCManager::ClearAllData() {
  // Detached first, so the count below is already empty while the objects wait for destruction.
  rt::Transform* me = GetTransform();
  // Child 0 is taken each time because detaching moves the others down. Without the detaching the
  // count would not fall and the loop would not end.
  while (me->ChildCount() > 0) {
    rt::GameObject* child = me->GetChild(0)->GetGameObject();
    child->GetTransform()->SetParent(nullptr, false);
    rt::Object::Destroy(child);
  }
  // This drops the dictionary's share of each group. A group still held elsewhere, for example by
  // SelectNPCAIDataGroup or a controller's cAIDataGroup, lives on.
  NpcAIDataGroupDic.Clear();
  return me->ChildCount() == 0;
}

void QmNPCManager::LoadDBC_NPCAIData() {
  if (NpcAIDataGroupDic.Count() > 0) return;
  const DBC_NPCAIDataGroup::List* rows = DBC_NPCAIDataGroup::GetAll();
  if (!rows) return;
  for (const DBC_NPCAIDataGroup* row : *rows)
    if (row && !NpcAIDataGroupDic.ContainsKey(row->AIGroupId())) AddAIDataGroup(*row);
}

void QmNPCManager::AddAIDataGroup(const DBC_NPCAIDataGroup& row) {
  auto group = std::make_shared<QmNPCAIDataGroup>();
  group->SetByDB(row);
  // Tested on the id the group holds after SetByDB and before the scene object is created, so a
  // duplicate leaves no stray holder under the manager.
  if (NpcAIDataGroupDic.ContainsKey(group->AIGroupId)) return;
  rt::GameObject* go = rt::GameObject::Create("AIGroup_" + std::to_string(group->AIGroupId));
  go->AddComponent<QmNPCAIDataGroupHolder>()->Group = group;
  go->GetTransform()->SetParent(GetTransform(), false);
  // Read before the call, because the order in which arguments are evaluated is not fixed and the
  // move could already have emptied group.
  const int32_t id = group->AIGroupId;
  NpcAIDataGroupDic.Add(id, std::move(group));
}

// Makes a group for an NPC without a data row: just its owner and a fresh id are filled in. That
// id is free by construction, so no duplicate test is needed.
void QmNPCManager::AddAIDataGroup(int32_t npcId) {
  auto group = std::make_shared<QmNPCAIDataGroup>();
  group->OwnerNPCId = npcId;
  group->AIGroupId = GetNewAIGroupId();
  rt::GameObject* go = rt::GameObject::Create("AIGroup_" + std::to_string(group->AIGroupId));
  go->AddComponent<QmNPCAIDataGroupHolder>()->Group = group;
  go->GetTransform()->SetParent(GetTransform(), false);
  const int32_t id = group->AIGroupId;
  NpcAIDataGroupDic.Add(id, std::move(group));
}

// Tries 1000, 1100, 1200 and so on until one is free. With 1000 and 1100 taken the result is 1200;
// a taken 1050 plays no part.
int32_t QmNPCManager::GetNewAIGroupId() const {
  int32_t id = 1000;
  while (NpcAIDataGroupDic.ContainsKey(id)) id += 100;
  return id;
}

// Step ids follow their group's id: in group 1200 with 1201 and 1202 taken the result is 1203. For
// an unknown group the result is simply the group id plus one.
int32_t QmNPCManager::GetNewAIID(int32_t AIGroupId) const {
  const std::shared_ptr<QmNPCAIDataGroup> group = GetGroup(AIGroupId);
  int32_t id = AIGroupId + 1;
  while (group && group->NpcAIDataDic.ContainsKey(id)) ++id;
  return id;
}

// An unknown id leaves the selection null, and DespawnEveryNPC then has no group to reset.
void QmNPCManager::SetNPCAIDataGroup(int32_t aiId) { SelectNPCAIDataGroup = GetGroup(aiId); }

std::shared_ptr<QmNPCAIDataGroup> QmNPCManager::GetGroup(int32_t groupId) const {
  const std::shared_ptr<QmNPCAIDataGroup>* found = NpcAIDataGroupDic.Find(groupId);
  return found ? *found : nullptr;
}

// ---- visitors

void QmNPCManager::StartAutoSpwan() {
  // With a window showing, the choice starts right away; otherwise the request is kept in
  // CheckAbleSpawn for CheckSpawnTiming to pick up.
  if (StopAutoSpwan) return;
  if (VisitorWindowShowing())
    StartCoroutine(AutoSpwanNPC());
  else
    CheckAbleSpawn = true;
}

void QmNPCManager::CheckSpawnTiming() {
  if (!CheckAbleSpawn || !VisitorWindowShowing()) return;
  // Cleared before the routine starts, so one request leads to one choice although Update comes
  // back here every frame.
  CheckAbleSpawn = false;
  StartCoroutine(AutoSpwanNPC());
}

// Chooses in two draws: first an NPC whose affinity level fits one of its visiting groups, then
// one of that NPC's visiting groups.
rt::Routine QmNPCManager::AutoSpwanNPC() {
  rt::WaitForSeconds wait{kVisitorChoiceWaitSeconds};
  co_await wait;
  LastSpwanTime = rt::DateTime::UtcNow();
  CDUser* user = ClientData::MyUser();
  CDGFInfo* gf = user ? user->GFInfo.get() : nullptr;
  std::vector<int32_t> candidates;
  for (const auto& [id, group] : NpcAIDataGroupDic) {
    // NPCs already out as own summons are passed over. One that is out as a visitor can be drawn
    // again; SpawnNPC then despawns the earlier one first.
    if (group->AITargetType != Type_AITargetType::NPCVISIT || SpawnedSummonNPCList.count(group->OwnerNPCId)) continue;
    // Without affinity data the level is 0, so a group qualifies just when 0 lies within its
    // range, both ends included.
    const int32_t level = gf ? gf->GetGFLevelByNPCId(group->OwnerNPCId) : 0;
    // An NPC is entered once however many of its groups fit: with three fitting groups for one NPC
    // and one for another, the list holds two entries, not four.
    if (CheckGFLevelProper(level, group->NpcGFMinLv, group->NpcGFMaxLv) &&
        std::find(candidates.begin(), candidates.end(), group->OwnerNPCId) == candidates.end())
      candidates.push_back(group->OwnerNPCId);
  }
  if (candidates.empty()) {
    DisplayNpcID = 0;
    co_return;
  }
  // The drawn number is used directly as an index, so this relies on the upper bound being
  // excluded: for three candidates it must be 0, 1 or 2.
  DisplayNpcID = candidates[static_cast<size_t>(QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(candidates.size())))];
  // Every visiting group of that NPC may come, in range or not.
  std::vector<int32_t> groups;
  for (const auto& [id, group] : NpcAIDataGroupDic)
    if (group->OwnerNPCId == DisplayNpcID && group->AITargetType == Type_AITargetType::NPCVISIT) groups.push_back(id);
  if (groups.empty()) co_return;
  const int32_t pick = groups[static_cast<size_t>(QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(groups.size())))];
  SpawnNPC(GetGroup(pick));
}

// Takes a handler from the pool, gives it the NPC id and spawns its object. A handler without a
// controller goes back to the pool, so a null result leaves nothing behind. The controller is
// entered in no list here; each caller must do that itself.
QmNPCAICtrl* QmNPCManager::SpawnHandlerCtrl(int32_t npcId) {
  IQmNPCHandlerPool& pool = NPCHandlerPoolSeam().Get();
  QmObjectHandler* handler = pool.SpawnNPCHandler(nullptr);
  if (!handler) return nullptr;
  auto* ctrl = handler->GetComponent<QmNPCAICtrl>();
  if (!ctrl) {
    pool.DespawnNPC(handler);
    return nullptr;
  }
  handler->SetNpc(npcId);
  currentNPCHandler = handler;
  handler->SpawnObject();
  return ctrl;
}

// Removes the first controller showing this NPC, looking at visitors before quest NPCs; summoned
// NPCs are not searched. It passes false so that replacing a quest NPC does not set off the next
// one in the queue.
void QmNPCManager::DespawnIfSpawned(int32_t npcId) {
  Ctrls all = SpawnedNPCList;
  for (const rt::Ref<QmNPCAICtrl>& ctrl : CopyOf(SpawnedQuestNPCList)) all.push_back(ctrl);
  for (const rt::Ref<QmNPCAICtrl>& ctrl : all) {
    if (!ctrl || !ctrl->objHandler || ctrl->objHandler->DisplayNpcID != npcId) continue;
    ctrl->DeSpwanSelf(false);
    CloseTalkWindowIfShown();
    return;
  }
}

// Spawns whichever NPC DisplayNpcID names, so callers set it first; 0 or a null group spawns
// nothing. LoadAIData runs before the group's steps are searched for a starting one.
void QmNPCManager::SpawnNPC(const std::shared_ptr<QmNPCAIDataGroup>& group) {
  if (DisplayNpcID == 0 || !group) return;
  DespawnIfSpawned(DisplayNpcID);
  group->LoadAIData();
  QmNPCAICtrl* ctrl = SpawnHandlerCtrl(DisplayNpcID);
  if (!ctrl) return;
  QmObjectHandler* handler = ctrl->objHandler.Get();
  if (!handler) handler = ctrl->GetComponent<QmObjectHandler>();
  if (QmObjectChar* body = handler ? handler->CharObj() : nullptr) {
    // The click callback holds a Ref and tests it, so a click that comes after the controller is
    // gone does nothing.
    rt::Ref<QmNPCAICtrl> weak = ctrl;
    body->OnClickNPC = [weak] {
      if (weak) weak->OnClickNPC();
    };
    body->SetPositionByTileCoord({0, 0}, false);
  }
  const bool quest = group->AITargetType == Type_AITargetType::NPCQUEST;
  ctrl->isSpwanByQuest = quest;
  if (quest) {
    ctrl->mQuestId = Current_QuestId;
    // Gives a queued quest NPC the step it will start from when its turn comes: for group 1200
    // that is 1201. If the NPC starts right away, the loop below replaces it with the step it
    // finds.
    ctrl->StartAIID = group->AIGroupId + 1;
    // The key only counts up and the map is ordered by it, so begin() is the quest NPC that has
    // waited longest.
    SpawnedQuestNPCList[SpwanQuestNPCKey++] = ctrl;
  } else {
    ctrl->mQuestId = 0;
    SpawnedNPCList.push_back(ctrl);
  }
  // Just the front of the quest queue plays its AI; those behind it wander until
  // PlayNextQuestNPCAI reaches them. The group is stored on the waiting controller by hand because
  // StartNPCAI has not run, and OutQuestNPC gives up without it.
  if (quest && SpawnedQuestNPCList.begin()->second.Get() != ctrl) {
    ctrl->cAIDataGroup = group;
    StartNPCWandering(ctrl);
  } else {
    // The first step marked as a start, in dictionary order, begins the AI. If none is marked, the
    // NPC stands there without one.
    for (const auto& [id, step] : group->NpcAIDataDic) {
      if (!step->IsStartType) continue;
      ctrl->StartAIID = id;
      ctrl->StartNPCAI(group, id);
      break;
    }
  }
  NPCSummonBalloonsSeam().Get()();
}

QmObjectHandler* QmNPCManager::SpawnNPC(int32_t npcID, const std::string& animName, const std::string& dialogScript,
                                        QmPlacementObject* placementObject, std::function<void()> onDespawn) {
  // Any earlier appearance as a visitor or quest NPC ends first. The shared DisplayNpcID is
  // neither read nor changed on this path.
  DespawnIfSpawned(npcID);
  QmNPCAICtrl* ctrl = SpawnHandlerCtrl(npcID);
  // On this early return onDespawn is dropped without being run, so a caller that depends on it
  // must check for null.
  if (!ctrl) return nullptr;
  QmObjectHandler* handler = ctrl->GetComponent<QmObjectHandler>();
  ctrl->isSpwanByQuest = false;
  ctrl->mQuestId = 0;
  SpawnedNPCList.push_back(ctrl);
  IQmNPCCharacters& characters = NPCCharactersSeam().Get();
  characters.FoodAction(*handler, placementObject, animName);
  // The line stays until it is replaced or closed.
  characters.ShowDialog(*handler, dialogScript, std::numeric_limits<float>::max());
  ctrl->StartInviteNPCDespawn(std::move(onDespawn));
  return handler;
}

void QmNPCManager::StartNPCWandering(QmNPCAICtrl* aiCtrl) {
  if (!aiCtrl) return;
  QmObjectHandler* handler = aiCtrl->objHandler.Get();
  // A controller with no handler or body cannot wander, so its object is destroyed.
  if (!handler || !handler->CharObj()) {
    rt::Object::Destroy(aiCtrl->GetGameObject());
    return;
  }
  aiCtrl->StartNPCWandering();
}

// ---- look-ups

rt::GameObject* QmNPCManager::GetCurrentNPC() const {
  // This is the handler spawned last, whatever its kind, because SpawnHandlerCtrl overwrites
  // currentNPCHandler every time.
  const QmObjectHandler* handler = currentNPCHandler.Get();
  QmObjectChar* body = handler ? handler->CharObj() : nullptr;
  return body ? body->GetGameObject() : nullptr;
}

// Looks through visitors first, then quest NPCs. Summoned NPCs are not found here;
// CheckSummonNPCSpawned answers for the own ones.
QmObjectHandler* QmNPCManager::GetSpawnedNPCByNpcID(int32_t npcId) const {
  auto matches = [npcId](const rt::Ref<QmNPCAICtrl>& ctrl) {
    return ctrl && ctrl->objHandler && ctrl->objHandler->DisplayNpcID == npcId;
  };
  for (const rt::Ref<QmNPCAICtrl>& ctrl : SpawnedNPCList)
    if (matches(ctrl)) return ctrl->objHandler.Get();
  for (const auto& [key, ctrl] : SpawnedQuestNPCList)
    if (matches(ctrl)) return ctrl->objHandler.Get();
  return nullptr;
}

bool QmNPCManager::CheckNPCSpawned(int32_t npcId) const { return GetSpawnedNPCByNpcID(npcId) != nullptr; }

bool QmNPCManager::CheckNPCSpawned(const std::vector<int32_t>& npcIds) const {
  return std::any_of(npcIds.begin(), npcIds.end(), [this](int32_t id) { return CheckNPCSpawned(id); });
}

// ---- quest NPCs

void QmNPCManager::SpwanQuestNPC(int32_t npcId, int32_t questId) {
  // In edit mode the request is dropped, not parked.
  if (IsEditMode()) return;
  DisplayNpcID = npcId;
  Current_QuestId = questId;
  if (NpcAIDataGroupDic.Count() > 0 && IsOwnHome()) {
    SpawnNPC(GetGroup(Constants::NPC_QUEST_AIGRPID));
    return;
  }
  // Parked under the quest id, so a repeated request for the same quest keeps the first entry,
  // while two quests can wait with the same NPC.
  if (!tempSpawnNPCList.ContainsKey(questId)) tempSpawnNPCList.Add(questId, npcId);
}

void QmNPCManager::SpawnTempNpc() {
  // The list is moved out before anything spawns, so the loop walks a map that no spawn can
  // change. The Clear that follows is needed because a moved-from container need not be empty.
  const rt::OrderedMap<int32_t, int32_t> parked = std::move(tempSpawnNPCList);
  tempSpawnNPCList.Clear();
  for (const auto& [questId, npcId] : parked) {
    Current_QuestId = questId;
    DisplayNpcID = npcId;
    if (std::shared_ptr<QmNPCAIDataGroup> group = GetGroup(Constants::NPC_QUEST_AIGRPID)) SpawnNPC(group);
  }
}

void QmNPCManager::OutQuestNPC(int32_t questId) {
  for (const auto& [key, ctrl] : SpawnedQuestNPCList) {
    if (!ctrl || ctrl->mQuestId != questId) continue;
    if (!ctrl->cAIDataGroup) return;
    for (const auto& [id, step] : ctrl->cAIDataGroup->NpcAIDataDic) {
      // A step whose Move_NextAIID is 0 leads to no further step; the first such step is played as
      // the quest NPC's exit. One controller is handled per call, even if the quest has more.
      if (step->Move_NextAIID != 0) continue;
      ctrl->PlayQuestNPCOutAI(step);
      return;
    }
    return;
  }
}

// DeSpwanSelf starts this after taking the leaving NPC out of the queue, so begin() is already the
// next one: with keys 0, 1 and 2, once 0 is gone, 1 gets its turn. An NPC that is not wandering is
// left alone.
rt::Routine QmNPCManager::PlayNextQuestNPCAI() {
  if (!SpawnedQuestNPCList.empty()) {
    QmNPCAICtrl* ctrl = SpawnedQuestNPCList.begin()->second.Get();
    if (ctrl && ctrl->isWandering) {
      ctrl->StopNPCWandering();
      if (!ctrl->isStart)
        if (std::shared_ptr<QmNPCAIDataGroup> group = GetGroup(Constants::NPC_QUEST_AIGRPID))
          ctrl->StartNPCAI(group, ctrl->StartAIID);
    }
  }
  rt::NextFrame frame;
  co_await frame;
}

void QmNPCManager::DespawnEveryQuestNPC() {
  for (const rt::Ref<QmNPCAICtrl>& ctrl : CopyOf(SpawnedQuestNPCList)) {
    if (!ctrl) continue;
    // The click callback is taken off before the despawn, so a click cannot reach an NPC that is
    // on its way out.
    if (QmObjectHandler* handler = ctrl->objHandler.Get())
      if (QmObjectChar* body = handler->CharObj()) body->OnClickNPC = nullptr;
    ctrl->DeSpwanSelf(false);
  }
  // Also drops entries whose controller was already gone and which the loop therefore skipped.
  SpawnedQuestNPCList.clear();
}

void QmNPCManager::DespawnEveryNPC() {
  if (SelectNPCAIDataGroup) SelectNPCAIDataGroup->ResetAIGroup();
  if (rt::GameObject* button = SpawnedTalkBtn.Get()) rt::Object::DestroyImmediate(button);
  const Ctrls copy = SpawnedNPCList;
  // The true passed here starts no queued quest NPC, since DeSpwanSelf looks at it just for
  // controllers spawned by a quest, and those are excluded.
  for (const rt::Ref<QmNPCAICtrl>& ctrl : copy)
    if (ctrl && !ctrl->isSpwanByQuest) ctrl->DeSpwanSelf(true);
  SpawnedNPCList.clear();
}

// Matches by pointer and reports whether an entry was removed; DeSpwanSelf starts the next quest
// NPC just when it was.
bool QmNPCManager::RemoveQuestNPC(QmNPCAICtrl* ctrl) {
  for (auto it = SpawnedQuestNPCList.begin(); it != SpawnedQuestNPCList.end(); ++it) {
    if (it->second.Get() != ctrl) continue;
    SpawnedQuestNPCList.erase(it);
    return true;
  }
  return false;
}

// A controller that is not in the list is ignored, which matters because DeSpwanSelf calls this
// for quest NPCs too.
void QmNPCManager::RemoveSpawnedNPC(QmNPCAICtrl* ctrl) {
  auto it = std::find_if(SpawnedNPCList.begin(), SpawnedNPCList.end(),
                         [ctrl](const rt::Ref<QmNPCAICtrl>& c) { return c.Get() == ctrl; });
  if (it != SpawnedNPCList.end()) SpawnedNPCList.erase(it);
}

// ---- the controller's calls into the manager, here beside the lists they keep

QmNPCManager* QmNPCAICtrl::MyNPCManager() { return QmNPCManager::Get(); }

rt::GameObject* QmNPCAICtrl::CurrentNPCOfManager() {
  QmNPCManager* manager = MyNPCManager();
  return manager ? manager->GetCurrentNPC() : nullptr;
}

void QmNPCAICtrl::KeepTalkButtonInManager() {
  // Uses Instance rather than Get, so keeping the button never creates a manager.
  if (QmNPCManager* manager = QmNPCManager::Instance()) manager->SpawnedTalkBtn = TalkButtonObj;
}

void QmNPCAICtrl::DeSpwanSelf(bool doNext) {
  QmNPCManager* manager = QmNPCManager::Instance();
  // The order of the tests matters: RemoveQuestNPC must run even when doNext is false, or the
  // controller would stay in the queue. The follow-up routine runs on the manager because this
  // controller is about to despawn.
  if (manager && isSpwanByQuest && manager->RemoveQuestNPC(this) && doNext)
    manager->StartCoroutine(manager->PlayNextQuestNPCAI());
  RemoveTalkButton();
  Despawn();
  if (manager) manager->RemoveSpawnedNPC(this);
  NPCSummonBalloonsSeam().Get()();
}

// ---- affinity

void QmNPCManager::SetGFExp(int32_t npcId, int32_t exp) {
  if (CDUser* user = ClientData::MyUser(); user && user->GFInfo) user->GFInfo->SetGFExp(npcId, exp);
}

void QmNPCManager::StopCameraFocus() {
  if (CameraCtrl* camera = CameraCtrl::instance()) {
    camera->followTarget = nullptr;
    camera->startFollowTarget = true;
  }
}

// ---- summoned NPCs

namespace {

bool UseSummonNpc() {
  const ObjectManager* objects = ObjectManager::instance();
  return objects && objects->UseSummonNpc();
}

using SummonAction = Quenmar::GameData::Type_SummonNpcActionType;

}  // namespace

void QmNPCManager::SpawnSummonNPC(int32_t npcId, TileCoord spawnCoord, int64_t objectClientkey, bool isOwnFriend) {
  StartCoroutine(SpawnSummonNPC_Routine(npcId, spawnCoord, objectClientkey, isOwnFriend));
}

rt::Routine QmNPCManager::SpawnSummonNPC_Routine(int32_t npcId, TileCoord spawnCoord, int64_t objectClientkey,
                                                 bool isOwnFriend) {
  DisplayNpcID = npcId;
  auto& list = isOwnFriend ? SpawnedSummonNPCList_Friend : SpawnedSummonNPCList;
  // NPC 0, or one already in the chosen map, spawns nothing; the routine then just waits its one
  // frame. DisplayNpcID has been changed by then all the same.
  if (npcId != 0 && !list.count(npcId))
    if (QmNPCAICtrl* ctrl = SpawnHandlerCtrl(npcId)) {
      ctrl->isSpwanByQuest = false;
      ctrl->mQuestId = 0;
      ctrl->isSpwanBySummon = true;
      if (objectClientkey != 0) ctrl->SummonBaseObjectKey = objectClientkey;
      ctrl->isOwnFriend = isOwnFriend;
      QmObjectHandler* handler = ctrl->GetComponent<QmObjectHandler>();
      if (QmObjectChar* body = handler->CharObj()) {
        rt::Ref<QmNPCAICtrl> weak = ctrl;
        body->OnClickNPC = [weak] {
          if (weak) weak->OnClickNPC();
        };
        body->SetPositionByTileCoord(spawnCoord, false);
      }
      list[npcId] = ctrl;
      // In a friend's home the NPC wanders and starts a random action. In the own home the camera
      // is set to follow it, with the present zoom as the limit, and it plays its VISIT action.
      if (isOwnFriend) {
        StartNPCWandering(ctrl);
        if (ctrl->objHandler) ctrl->StartRandomAction();
      } else {
        if (CameraCtrl* camera = CameraCtrl::instance()) {
          camera->followTarget = handler->GetTransform();
          camera->followTargetZoomfactorMax = camera->ZoomFactor();
          camera->startFollowTarget = true;
        }
        ctrl->StartSummonAction(SummonAction::VISIT, 0);
      }
      SendSummaryLog(kSummaryNpcInvite, npcId);
    }
  rt::NextFrame frame;
  co_await frame;
}

// Expects the controller to be out of its map already. The NPC id is read before Despawn because
// the log entry afterwards still needs it.
void QmNPCManager::ReleaseSummon(QmNPCAICtrl* ctrl) {
  if (!ctrl) return;
  const int32_t npcId = ctrl->objHandler ? ctrl->objHandler->DisplayNpcID : 0;
  ctrl->StopNPCWandering();
  ctrl->StopAllCoroutines();
  ctrl->Despawn();
  SendSummaryLog(kSummaryNpcExit, npcId);
}

void QmNPCManager::DespawnSummonNPC(int32_t npcId, bool immediately) {
  if (!immediately) {
    StartCoroutine(DespawnSummonNPC_Routine(npcId));
    return;
  }
  auto it = SpawnedSummonNPCList.find(npcId);
  if (it == SpawnedSummonNPCList.end()) return;
  // Copied before the erase, which destroys the map's own reference and makes the iterator
  // invalid.
  const rt::Ref<QmNPCAICtrl> ctrl = it->second;
  SpawnedSummonNPCList.erase(it);
  ReleaseSummon(ctrl.Get());
}

void QmNPCManager::DespawnSummonNPC(const std::vector<int32_t>& npcIds) {
  for (int32_t id : npcIds) DespawnSummonNPC(id, true);
}

// Works on the own summons; an NPC that is not among them costs one frame and has no other effect.
rt::Routine QmNPCManager::DespawnSummonNPC_Routine(int32_t npcId) {
  auto it = SpawnedSummonNPCList.find(npcId);
  if (it == SpawnedSummonNPCList.end() || !it->second) {
    rt::NextFrame frame;
    co_await frame;
    co_return;
  }
  const rt::Ref<QmNPCAICtrl> ctrl = it->second;
  ctrl->StopNPCWandering();
  ctrl->StopAllCoroutines();
  // The goodbye runs on the NPC itself, so its leaving ends it there.
  rt::RoutineHandle bye = ctrl->StartSummonAction(SummonAction::BYE, 0);
  co_await bye;
  SendSummaryLog(kSummaryNpcExit, npcId);
  // Erased by key, not through the iterator found earlier, because the map may have changed while
  // the goodbye was awaited.
  SpawnedSummonNPCList.erase(npcId);
}

void QmNPCManager::DespawnSummonNPC_All() {
  const Ctrls all = CopyOf(SpawnedSummonNPCList);
  // Emptied before the release, so anything asking during it no longer finds these NPCs listed.
  SpawnedSummonNPCList.clear();
  for (const rt::Ref<QmNPCAICtrl>& ctrl : all) ReleaseSummon(ctrl.Get());
}

void QmNPCManager::DespawnSummonNPC_Friend_All() {
  const Ctrls all = CopyOf(SpawnedSummonNPCList_Friend);
  SpawnedSummonNPCList_Friend.clear();
  for (const rt::Ref<QmNPCAICtrl>& ctrl : all) ReleaseSummon(ctrl.Get());
}

// Showing is refused where summons are not allowed, but hiding always goes through, so NPCs can
// still be switched off after the field has changed.
bool QmNPCManager::SetSummonNPCActive(bool flag, bool needUpdateBallon) {
  if (flag && !UseSummonNpc()) return false;
  const ObjectManager* objects = ObjectManager::instance();
  std::vector<int32_t> gone;
  for (const auto& [npcId, ctrl] : SpawnedSummonNPCList) {
    if (!ctrl) continue;
    ctrl->GetGameObject()->SetActive(flag);
    if (!flag) continue;
    if (ctrl->hasWanderer) ctrl->ResumeWandering();
    ctrl->StartRandomAction();
    // A shown NPC must still have the furniture it was summoned from. Those without it are
    // collected and despawned after the loop, because DespawnSummonNPC erases from the very map
    // being walked.
    QmPlacementObject* furniture = objects ? objects->GetFurnitureByClientKey(ctrl->SummonBaseObjectKey) : nullptr;
    if (!furniture) {
      gone.push_back(npcId);
      continue;
    }
    furniture->isSpawnedSummonNPC = true;
    furniture->LockSummonNPC = false;
  }
  for (int32_t id : gone) DespawnSummonNPC(id, true);
  if (needUpdateBallon && UseSummonNpc()) NPCSummonBalloonsSeam().Get()();
  return true;
}

void QmNPCManager::SetRandomSummonNPCAction(SummonAction action, float delay) {
  if (!UseSummonNpc() || SpawnedSummonNPCList.empty()) return;
  const Ctrls all = CopyOf(SpawnedSummonNPCList);
  QmNPCAICtrl* ctrl = all[static_cast<size_t>(QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(all.size())))].Get();
  if (!ctrl) return;
  // Both stops come before the new action; StopAllCoroutines afterwards would end the action just
  // started.
  ctrl->StopNPCWandering();
  ctrl->StopAllCoroutines();
  ctrl->StartSummonAction(action, delay);
}

void QmNPCManager::SetFollowSummonNPC(TileCoord selectFloorCoord) {
  if (!UseSummonNpc() || SpawnedSummonNPCList.empty()) return;
  const Ctrls all = CopyOf(SpawnedSummonNPCList);
  // Every NPC sitting in SIT2 has its animation completed first, before one is drawn to follow,
  // and this holds even if no walkable tile is found and nobody walks.
  for (const rt::Ref<QmNPCAICtrl>& ctrl : all)
    if (ctrl && ctrl->currentActionType == SummonAction::SIT2) ctrl->OnAnimationComplete();
  QmNPCAICtrl* ctrl = all[static_cast<size_t>(QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(all.size())))].Get();
  QmObjectChar* body = ctrl && ctrl->objHandler ? ctrl->objHandler->CharObj() : nullptr;
  QmFieldTileMgr* field = QmFieldTileMgr::Get();
  TileCoord near;
  if (!body || !field ||
      !field->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, selectFloorCoord, body->MyCoord(), 3, 30, near, 0))
    return;
  ctrl->StopNPCWandering();
  ctrl->StopSummonNPCAI();
  ctrl->FollowToFloor(near);
}

void QmNPCManager::SetSummonNPCActionWithActionCtrl(SummonAction action, QmFieldObject* fieldObj,
                                                    const std::vector<QmFieldActionCtrl*>& freeSpots) {
  if (!UseSummonNpc() || SpawnedSummonNPCList.empty()) return;
  const Ctrls all = CopyOf(SpawnedSummonNPCList);
  // With three NPCs and five spots there are three rounds. As there are never more rounds than
  // NPCs, an unused one is always left and the redraw below can end.
  const size_t seats = std::min(all.size(), freeSpots.size());
  std::vector<bool> used(all.size(), false);
  for (size_t seated = 0; seated < seats; ++seated) {
    size_t pick = 0;
    do {
      pick = static_cast<size_t>(QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(all.size())));
    } while (used[pick]);
    used[pick] = true;
    QmNPCAICtrl* ctrl = all[pick].Get();
    QmFieldActionCtrl* spot = freeSpots[seated];
    // A skipped round still uses up its NPC and its spot. With an action other than SIT2 every
    // round is skipped, so no NPC moves.
    if (action != SummonAction::SIT2 || !ctrl || !rt::IsAlive(spot)) continue;
    QmObjectHandler* handler = ctrl->objHandler.Get();
    QmObjectChar* body = handler ? handler->CharObj() : nullptr;
    ctrl->StopNPCWandering();
    ctrl->StopSummonNPCAI();
    // The NPC's own tile is the starting value, and found stays false unless the object yields a
    // surrounding tile; both are passed on to the spot.
    TileCoord near = body ? body->MyCoord() : TileCoord{};
    bool found = false;
    if (body && fieldObj) fieldObj->FindNearSurroundCoord(body->MyWalkableKind(), body->MyCoord(), near, found);
    if (handler) spot->DoActionStart(handler->SpotCharacter(), near, found, nullptr);
    ctrl->StartSummonAction(SummonAction::SIT2, 0);
  }
}

bool QmNPCManager::CheckSummonNPCSpawned(const std::vector<int32_t>& npcIds) const {
  return std::any_of(npcIds.begin(), npcIds.end(), [this](int32_t id) { return SpawnedSummonNPCList.count(id) > 0; });
}

// Writes the NPC's name from its data row, so NPC 0 or an id without a row is not logged.
void QmNPCManager::SendSummaryLog(int32_t type, int32_t npcId) {
  if (npcId == 0) return;
  const auto* row = Quenmar::GameData::DBC_NpcData::GetData(npcId, false);
  if (!row || !QmPlatformMgr::IsInstancing()) return;
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(type, row->NpcName());
}

void QmDespawnEveryNPCs() {
  if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->DespawnAllImmediate();
  QmNPCManager* npcs = QmNPCManager::Instance();
  if (!npcs) return;
  npcs->DespawnEveryNPC();
  // Hides the own summoned NPCs without despawning them: they stay in their map, and
  // SetSummonNPCActive(true) can bring them back. The friend's-home map is not touched here.
  npcs->SetSummonNPCActive(false, true);
  npcs->DespawnEveryQuestNPC();
}
