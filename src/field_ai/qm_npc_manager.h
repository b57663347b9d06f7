#pragma once
// QmNPCManager: the one owner of the NPCs in the player's home. It loads the NPC AI groups once,
// spawns a visitor when the affinity context's visit timer runs out (while the main menu or the
// farming list shows), spawns quest NPCs when a visit quest becomes new (parking them until the
// own home shows), spawns the NPC a food invitation brings, keeps the lists of NPCs on the field
// and answers whether an NPC is out. Made once from its template ("Prefabs/NPC/NPCManager").
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "field/grid/tile_coord.h"
#include "gamedata/world/world_enums.h"
#include "runtime/base/date_time.h"
#include "runtime/base/ordered_map.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

class QmFieldActionCtrl;
class QmFieldObject;
class QmNPCAICtrl;
class QmNPCAIData;
class QmNPCAIDataGroup;
class QmObjectHandler;
class QmPlacementObject;
namespace Quenmar::GameData {
class DBC_NPCAIDataGroup;
}  // namespace Quenmar::GameData
namespace rt {
class GameObject;
}  // namespace rt

// The scene component base of an NPC's AI: spawning is allowed, talking, moving and patrolling
// do nothing of their own.
class QmNpcBase : public rt::Component {
 public:
  RT_DESCRIBED(QmNpcBase);
  virtual bool OnSpawn() { return true; }
  virtual void OnTalk() {}
  virtual void OnMove() {}
  virtual void OnPatroll() {}
};

// The object under the manager that holds one AI group ("AIGroup_<id>").
class QmNPCAIDataGroupHolder : public QmNpcBase {
 public:
  RT_DESCRIBED(QmNPCAIDataGroupHolder);
  std::shared_ptr<QmNPCAIDataGroup> Group;
};

class QmNPCManager : public rt::Component {
 public:
  RT_DESCRIBED(QmNPCManager);
  static inline const std::string PrefabPath = "Prefabs/NPC/NPCManager";
  static constexpr float kLoadWaitSeconds = 0.5f;
  static constexpr float kVisitorChoiceWaitSeconds = 1.0f;
  using Ctrls = std::vector<rt::Ref<QmNPCAICtrl>>;

  // The instance, made from the template on the first call; none once that failed.
  static QmNPCManager* Get();
  // The instance only (nothing is made).
  static QmNPCManager* Instance() { return m_instance.Get(); }
  static void Reset();

  // ---- template settings
  bool StopAutoSpwan = false;

  // ---- state
  float AutoSpwanDelay = 0;
  int32_t DisplayNpcID = 0;
  rt::OrderedMap<int32_t, std::shared_ptr<QmNPCAIDataGroup>> NpcAIDataGroupDic;
  std::shared_ptr<QmNPCAIDataGroup> SelectNPCAIDataGroup;
  rt::Ref<QmObjectHandler> currentNPCHandler;
  std::map<int32_t, rt::Ref<QmNPCAICtrl>> SpawnedQuestNPCList;
  Ctrls SpawnedNPCList;
  std::map<int32_t, rt::Ref<QmNPCAICtrl>> SpawnedSummonNPCList;
  std::map<int32_t, rt::Ref<QmNPCAICtrl>> SpawnedSummonNPCList_Friend;
  rt::Ref<rt::GameObject> SpawnedTalkBtn;
  bool CheckAbleSpawn = false;
  rt::DateTime LastSpwanTime;
  int32_t SpwanQuestNPCKey = 0;
  bool hasCraftComplete = false;
  rt::OrderedMap<int32_t, int32_t> tempSpawnNPCList;  // quest id -> NPC id
  int32_t Current_QuestId = 0;

  // Loads the groups and starts the visitor timer; isStartFromLogin with the main room's
  // tutorial not done spawns only the parked quest NPCs.
  rt::Routine Init(bool isStartFromLogin);
  void initNpcDatas();
  rt::Routine LoadDBCNPCAIData();
  bool ClearAllData();
  void LoadDBC_NPCAIData();
  void AddAIDataGroup(const Quenmar::GameData::DBC_NPCAIDataGroup& row);
  void AddAIDataGroup(int32_t npcId);
  int32_t GetNewAIGroupId() const;
  int32_t GetNewAIID(int32_t AIGroupId) const;
  void SetNPCAIDataGroup(int32_t aiId);
  std::shared_ptr<QmNPCAIDataGroup> GetGroup(int32_t groupId) const;

  // ---- visitors
  void StartAutoSpwan();
  void CheckSpawnTiming();
  rt::Routine AutoSpwanNPC();
  static bool CheckGFLevelProper(int32_t current, int32_t min, int32_t max) { return min <= current && current <= max; }
  void SpawnNPC(const std::shared_ptr<QmNPCAIDataGroup>& group);
  // The NPC a food invitation brings: it eats at the food, says its line and leaves 5 s later,
  // running the callback once.
  QmObjectHandler* SpawnNPC(int32_t npcID, const std::string& animName, const std::string& dialogScript,
                            QmPlacementObject* placementObject, std::function<void()> onDespawn);
  void StartNPCWandering(QmNPCAICtrl* aiCtrl);

  // ---- look-ups
  rt::GameObject* GetCurrentNPC() const;
  QmObjectHandler* GetSpawnedNPCByNpcID(int32_t npcId) const;
  bool CheckNPCSpawned(int32_t npcId) const;
  bool CheckNPCSpawned(const std::vector<int32_t>& npcIds) const;

  // ---- quest NPCs
  void SpwanQuestNPC(int32_t npcId, int32_t questId);
  void SpawnTempNpc();
  void OutQuestNPC(int32_t questId);
  rt::Routine PlayNextQuestNPCAI();
  void DespawnEveryQuestNPC();
  void DespawnEveryNPC();
  // A controller leaves the lists (its despawn); true when it was a queued quest NPC.
  bool RemoveQuestNPC(QmNPCAICtrl* ctrl);
  void RemoveSpawnedNPC(QmNPCAICtrl* ctrl);

  // ---- summoned NPCs (own home: SpawnedSummonNPCList; a friend's home: the _Friend list)
  static constexpr int32_t kSummaryNpcInvite = 39, kSummaryNpcExit = 40;
  void SpawnSummonNPC(int32_t npcId, TileCoord spawnCoord, int64_t objectClientkey, bool isOwnFriend);
  // The goodbye (the NPC walks to the player, says its line and leaves), or at once.
  void DespawnSummonNPC(int32_t npcId, bool immediately);
  void DespawnSummonNPC(const std::vector<int32_t>& npcIds);
  void DespawnSummonNPC_All();
  void DespawnSummonNPC_Friend_All();
  // Shows or hides the own summoned NPCs; false where summons are not allowed.
  bool SetSummonNPCActive(bool flag, bool needUpdateBallon);
  void SetRandomSummonNPCAction(Quenmar::GameData::Type_SummonNpcActionType action, float delay);
  void SetFollowSummonNPC(TileCoord selectFloorCoord);
  // Up to one own summoned NPC per free spot, chosen at random; for SIT2 each walks to its spot
  // of the object and sits.
  void SetSummonNPCActionWithActionCtrl(Quenmar::GameData::Type_SummonNpcActionType action, QmFieldObject* fieldObj,
                                        const std::vector<QmFieldActionCtrl*>& freeSpots);
  bool CheckSummonNPCSpawned(const std::vector<int32_t>& npcIds) const;
  void SendSummaryLog(int32_t type, int32_t npcId);

  // ---- affinity
  void SetGFExp(int32_t npcId, int32_t exp);

  void StopCameraFocus();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  QmNPCAICtrl* SpawnHandlerCtrl(int32_t npcId);
  void DespawnIfSpawned(int32_t npcId);
  rt::Routine SpawnSummonNPC_Routine(int32_t npcId, TileCoord spawnCoord, int64_t objectClientkey, bool isOwnFriend);
  rt::Routine DespawnSummonNPC_Routine(int32_t npcId);
  void ReleaseSummon(QmNPCAICtrl* ctrl);

  static inline rt::Ref<QmNPCManager> m_instance;
  static inline bool m_Instancing = false;
};

// The field is left (for another home, the plaza or a guild square, or a room): every guest-book
// visitor goes at once, every NPC goes, the summoned NPCs are switched off and every quest NPC
// goes.
void QmDespawnEveryNPCs();
