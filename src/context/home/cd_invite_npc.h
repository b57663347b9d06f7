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
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct UserInviteNpcFood;
struct QmDBInviteNPCFood;
namespace Quenmar::GameData {
class DBC_NpcInviteRewTable;
class DBC_NpcInviteScriptTable;
}  // namespace Quenmar::GameData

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
  // The reply to the cool-down's purchase: the cool-down it carries (when it carries one), then
  // OnChangeCoolTime.
  void SetByCoolTimeReset(const UserInviteNpcFood* food);

  // The item-info window, while it shows, chooses its sub-state again when a reply changed the
  // cool-down (OnChangeCoolTime), and also closes its reset question when the cool-down ended
  // (OnEndCoolTime, raised by OnCompleteTimer).
  rt::Sink<void()> OnChangeCoolTime() { return m_ChangeCoolTime.GetSink(); }
  rt::Sink<void()> OnEndCoolTime() { return m_EndCoolTime.GetSink(); }

 private:
  rt::Signal<void()> m_ChangeCoolTime;
  rt::Signal<void()> m_EndCoolTime;
  int64_t m_ReleaseCoolTime = 0;
  // The NpcRewId of each NPC's invitation row of the lowest NpcRewId, in that order; built on
  // the first call that finds rows. Ids, not rows: a reloaded table leaves nothing dangling.
  std::vector<int32_t> m_BaseRewardIds;
};
