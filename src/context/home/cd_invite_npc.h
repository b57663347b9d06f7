#pragma once
// Inviting an NPC to a food placed in the home: the cool-down after an invitation (a countdown
// the player may end early for cash), the NPCs that may be invited now and the line an invited
// NPC says. The server decides the invitation; this context only offers and prices it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/timer/cd_timer.h"
#include "runtime/binding/context.h"

struct UserInviteNpcFood;
struct QmDBInviteNPCFood;
namespace Quenmar::GameData {
class DBC_NpcInviteRewTable;
class DBC_NpcInviteScriptTable;
}  // namespace Quenmar::GameData

// What the invitation asks of the affinity context and the item-info window; each may be empty.
struct QmInviteNpcPort {
  // Whether the player has met the NPC, and the affinity level with it (empty: the player's
  // affinity context answers; tests set them).
  static inline std::function<bool(int32_t npcId)> CheckHaveNPC;
  static inline std::function<int32_t(int32_t npcId)> GetGFLevelByNPCId;
  // The shown item-info window chooses its sub-state again.
  static inline std::function<void()> ItemInfoSetSubState;
  // Closes the cool-down reset confirmation box when it is open.
  static inline std::function<void()> CloseResetConfirmBox;
  static void Reset() {
    CheckHaveNPC = nullptr;
    GetGFLevelByNPCId = nullptr;
    ItemInfoSetSubState = nullptr;
    CloseResetConfirmBox = nullptr;
  }
};

class CDInviteNPCSlot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDInviteNPCSlot);
  QM_BINDABLE(PropertyString, std::optional<std::string>, NpcIcon)
  QM_BINDABLE(PropertyInt, int32_t, GFLevel)
  QM_BINDABLE(PropertyInt, int32_t, NpcId)
  int32_t SortIndex = 0;
};

class CDInviteNPC : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDInviteNPC);
  static CDInviteNPC* Get();

  void SetByDB(const UserInviteNpcFood* food);
  // The local record (offline mode): the same with its release time.
  void SetByDB(const QmDBInviteNPCFood* food);
  // The release time of the cool-down in Unix milliseconds; a time already passed ends it now.
  void InitTimer(int64_t releaseCoolTime);
  int64_t ReleaseCoolTime() const { return m_ReleaseCoolTime; }
  bool isRemainCoolTime() const { return RemainSeconds() > 0; }
  int32_t GetResetCoolTimePrice() const;
  std::vector<std::shared_ptr<CDInviteNPCSlot>> GetInviteNpcList();
  const Quenmar::GameData::DBC_NpcInviteScriptTable* GetNpcInviteScripte(int32_t npcId, int32_t gfLevel) const;
  void OnCompleteTimer() override;

 private:
  int64_t m_ReleaseCoolTime = 0;
  // The NpcRewId of each NPC's invitation row of the lowest NpcRewId, in that order; built on
  // the first call that finds rows. Ids, not rows: a reloaded table leaves nothing dangling.
  std::vector<int32_t> m_BaseRewardIds;
};
