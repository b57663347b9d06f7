#pragma once
// QmPetManager: the one place that spawns and despawns pets. It stands a pet handler on a free
// tile two to four tiles from its owner, wires its behaviour to the owner and keeps the pets by
// their owner's player id: the own pet in every place, the visited friend's in a friend's
// home, other players' pets in the plaza and the guild square. Made on first use, it survives
// scene changes. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "field/grid/tile_coord.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/ordered_map.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

class QmObjectHandler;
class QmPetAICtrl;
namespace QmSpine {
class SkeletonAnimation;
}

class QmPetManager : public rt::Component {
 public:
  static constexpr float kDistanceFromOwner = QmPetAICtrl::kDistanceFromOwner;
  static constexpr int32_t kRingFrom = 2, kRingTo = 4;

  // The manager, made on first use; none again once it was destroyed.
  static QmPetManager* Get();
  static QmPetManager* Instance() { return instance.Get(); }
  // The own pet's controller (none after DespawnAll, a despawn of the own pet or the manager's end).
  static QmPetAICtrl* MyPetAICtrl() { return myPet_.Get(); }
  static void Reset();

  float distanceFromOwner = kDistanceFromOwner;
  rt::OrderedMap<std::string, rt::Ref<QmPetAICtrl>> StarPetDic;

  // The set-up of each place: every pet goes, then the own (and the friend's) comes.
  rt::Routine initDovrel();
  rt::Routine initFriendHome();
  rt::Routine initSquare();
  rt::Routine initGuild();
  rt::Routine InitPosition_Pet();

  void SpawnMyPet();
  void SpawnFriendPet();
  QmPetAICtrl* Spawn(const std::string& playerId, int32_t petId, int32_t evolutionLv, QmObjectHandler* owner,
                     TileCoord baseTile, bool isMyPet, bool isAngry, bool startFollow);
  void Despawn(const std::string& playerId, bool immediate);
  void DespawnMyPet();
  void DespawnAll(bool immediate);
  QmPetAICtrl* GetPetAICtrl(const std::string& playerId) const;
  void ShowExploreBallon(int64_t petUid);
  // A pet registered again for an owner replaces the one out, which leaves the field.
  void AddPetDic(const std::string& playerId, QmPetAICtrl* ctrl);
  void SetActiveAll(bool) {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static rt::Routine SetUp(rt::Ref<QmPetManager> self, bool friendHome);
  static inline rt::Ref<QmPetManager> instance;
  static inline rt::Ref<QmPetAICtrl> myPet_;
  static inline bool m_Instancing = false;
};

// The player's own user id (empty before a login).
std::string QmMyPlayerId();

// Five skeletal-animation slots a pet view's template fills for the editing tool; nothing reads
// them at run time.
class QmPetViewEdit : public rt::Component {
 public:
  RT_DESCRIBED(QmPetViewEdit);
  static constexpr size_t kSlotCount = 5;
  std::vector<rt::Ref<QmSpine::SkeletonAnimation>> skelAnim{kSlotCount};
};
