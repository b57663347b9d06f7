/*
 * Keeps the invitation cool-down as a countdown and builds the list of NPCs the player may invite
 * now. Server records reach InitTimer through SetByDB or SetByCoolTimeReset, and the remaining
 * seconds then set the price of ending the wait early. The list joins cached reward ids with the
 * current tables and the player's own level and affinity, so it is worked out anew on each call.
 */
#include "context/home/cd_invite_npc.h"

#include <algorithm>

#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_price.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/npc_rules.h"
#include "network/messages/home_records.h"
#include "network/qm_net_random.h"
#include "network/qm_network.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDInviteNPCSlot, rt::binding::Context, QM_BIND_FIELD(NpcIcon), QM_BIND_FIELD(GFLevel), QM_BIND_FIELD(NpcId))
RT_RECORD(CDInviteNPC, CDTimer)

namespace {
// False while no user or affinity data is loaded, which leaves the invite list empty instead of
// failing.
bool HasMetNpc(int32_t npcId) {
  CDUser* user = ClientData::MyUser();
  return user && user->GFInfo && user->GFInfo->CheckHaveNPC(npcId);
}

int32_t AffinityLevel(int32_t npcId) {
  CDUser* user = ClientData::MyUser();
  return user && user->GFInfo ? user->GFInfo->GetGFLevelByNPCId(npcId) : 0;
}
}  // namespace

CDInviteNPC* CDInviteNPC::Get() { return QmContextSingleton<CDInviteNPC>::Get(); }

// A null record becomes release time 0, the start of the Unix epoch, so no cool-down remains.
void CDInviteNPC::SetByDB(const UserInviteNpcFood* food) {
  InitTimer(food ? food->releaseCoolTime : 0);
}

// Counts from the server time of the last received packet, not the device clock, so both ends of
// the countdown are server times.
void CDInviteNPC::InitTimer(int64_t releaseCoolTime) {
  m_ReleaseCoolTime = releaseCoolTime;
  CDTimer::InitTimer(QmNetwork::PacketRecvServerTime, QmUtil::UnixTimeStampToDateTime(releaseCoolTime));
}

int32_t CDInviteNPC::GetResetCoolTimePrice() const { return QmUtil::GetResetCoolTimePrice(RemainSeconds()); }

std::vector<std::shared_ptr<CDInviteNPCSlot>> CDInviteNPC::GetInviteNpcList() {
  // Only ids are cached; the rows are fetched again below, and an id whose row has gone is
  // skipped.
  if (m_BaseRewardIds.empty())
    if (const DBC_NpcInviteRewTable::List* rows = DBC_NpcInviteRewTable::GetAll())
      for (const DBC_NpcInviteRewTable* row : QmInvitationRows(*rows)) m_BaseRewardIds.push_back(row->NpcRewId());
  std::vector<std::shared_ptr<CDInviteNPCSlot>> list;
  const int32_t userLevel = ClientData::MyLevel();
  for (int32_t rewardId : m_BaseRewardIds) {
    const DBC_NpcInviteRewTable* reward = DBC_NpcInviteRewTable::GetData(rewardId, false);
    if (!reward) continue;
    const DBC_NpcData* npc = DBC_NpcData::GetData(reward->NpcId(), false);
    if (!npc || !npc->IsInvitable() || !HasMetNpc(reward->NpcId())) continue;
    const int32_t level = AffinityLevel(reward->NpcId());
    // Both minimums are inclusive: a row asking for affinity 3 accepts level 3 and rejects level
    // 2.
    if (level < reward->NpcGFMinLv() || userLevel < reward->ReqLevel()) continue;
    auto slot = std::make_shared<CDInviteNPCSlot>();
    slot->SetNpcIcon(npc->NpcIcon());
    slot->SetGFLevel(level);
    slot->SetNpcId(reward->NpcId());
    slot->SortIndex = npc->SortIndex();
    list.push_back(std::move(slot));
  }
  // NPCs with an equal SortIndex keep the order of their reward ids, so the list does not shuffle
  // between calls.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->SortIndex < b->SortIndex; });
  return list;
}

// Null when the table has no rows loaded, so callers must check the result. The random source is
// passed in as a function of the candidate count.
const DBC_NpcInviteScriptTable* CDInviteNPC::GetNpcInviteScripte(int32_t npcId, int32_t gfLevel) const {
  const DBC_NpcInviteScriptTable::List* rows = DBC_NpcInviteScriptTable::GetAll();
  if (!rows) return nullptr;
  return QmPickInviteScript(*rows, npcId, gfLevel,
                            [](int32_t count) { return Quenmar::Network::QmNetRandom::CreateRandomNumber(0, count); });
}

// The base class handles completion first, so listeners of the end signal run after it.
void CDInviteNPC::OnCompleteTimer() {
  CDTimer::OnCompleteTimer();
  m_EndCoolTime.Raise();
}

// A null record leaves the running countdown as it is, unlike SetByDB, but listeners are told in
// both cases.
void CDInviteNPC::SetByCoolTimeReset(const UserInviteNpcFood* food) {
  if (food) InitTimer(food->releaseCoolTime);
  m_ChangeCoolTime.Raise();
}
