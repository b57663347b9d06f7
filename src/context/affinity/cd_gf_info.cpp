/*
 * Tracks affinity experience per character, turns it into levels through a table loaded on first
 * use, and runs the countdown between visits. Experience sits in GF_Dic and the met flag in the
 * records of UserGFInfoDic; server replies fill both, the local record only the first. The timer
 * renews itself: OnCompleteTimer calls SaveTimer, which stamps the time and calls SetTimer for the
 * next wait.
 */
#include "context/affinity/cd_gf_info.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "context/field/qm_field_ai.h"
#include "context/field/qm_field_world.h"
#include "context/menu/cd_main_menu.h"
#include "context/option/cd_game_option.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/world/npc_data.h"
#include "network/messages/home_records.h"
#include "network/qm_network.h"
#include "network/qm_network_etc_data.h"
#include "network/qm_server_constants.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_affinity.h"
#include "runtime/base/members.h"

RT_RECORD(CDGFInfo, CDTimer)

using Quenmar::GameData::DBC_BookData;
using Quenmar::GameData::DBC_NpcData;
using Quenmar::GameData::QmNetGameData;
using Quenmar::GameData::Ref_IconTagType;

namespace {

bool HasAffinity(int32_t npcId) {
  if (npcId == 0) return false;
  const DBC_NpcData* row = DBC_NpcData::GetData(npcId, false);
  return row && row->IsGFTable();
}

// The entry of the level whose experience range holds `exp` (the last level left out), or the
// table's end.
std::map<int32_t, int32_t>::const_iterator FindLevelRange(const std::map<int32_t, int32_t>& table, int32_t exp) {
  if (table.empty()) return table.end();
  for (auto it = table.begin(); std::next(it) != table.end(); ++it) {
    // Ranges are half open, and the next level is looked up by number, so a level whose successor
    // is missing from the table never matches. With level 1 at 0, 2 at 100 and 3 at 300, an exp of
    // 100 or 299 finds level 2 and 300 finds none.
    auto next = table.find(it->first + 1);
    if (next != table.end() && it->second <= exp && exp < next->second) return it;
  }
  return table.end();
}

}  // namespace

void CDGFInfo::SetByOrvik(const proto::Map<int32_t, proto::Obj<UserGFInfo>>& exps) {
  if (!exps) return;
  for (const auto& [key, info] : *exps) {
    if (!info) continue;
    // The record's own npcId is the key, not the map's. Entries are merged, so characters absent
    // from the reply keep theirs.
    GF_Dic[info->npcId] = info->gfExp;
    UserGFInfoDic[info->npcId] = info;
  }
}

void CDGFInfo::SetByDB(const QmDBGFInfo* record) {
  // The whole dictionary is replaced here, unlike the merge of a server reply.
  if (record) GF_Dic = record->GF_Dic;
}

void CDGFInfo::AddGFExp(int32_t npcId, int32_t amount) { SetGFExp(npcId, GetGFExp(npcId) + amount); }

int32_t CDGFInfo::GetGFExp(int32_t npcId) const {
  if (!HasAffinity(npcId)) return 0;
  auto found = GF_Dic.find(npcId);
  return found == GF_Dic.end() ? 0 : found->second;
}

void CDGFInfo::EnsureLevelTable() {
  // A table that is still empty is asked for again on the next call, so a query made before the
  // game data exists does not fix the result.
  if (!levelTable_.empty()) return;
  if (QmNetGameData* data = QmNetGameData::Get()) levelTable_ = data->GetGFTableDic();
}

int32_t CDGFInfo::GetGFLevel(int32_t exp) {
  EnsureLevelTable();
  if (levelTable_.size() < 2) return 0;
  if (auto found = FindLevelRange(levelTable_, exp); found != levelTable_.end()) return found->first;
  // No range matched, so exp is either at or past the last threshold, which gives the last level,
  // or outside the ranges, which gives 0.
  const auto& [last, lastExp] = *levelTable_.rbegin();
  return exp >= lastExp ? last : 0;
}

int32_t CDGFInfo::GetGFLevelByNPCId(int32_t npcId) {
  if (!HasAffinity(npcId)) return 0;
  return GetGFLevel(GetGFExp(npcId));
}

int32_t CDGFInfo::GetNextEXP(int32_t exp) {
  EnsureLevelTable();
  const int32_t maxExp = QmNetGameData::Get() ? QmNetGameData::Get()->GF_MAX_EXP : 0;
  if (exp >= maxExp) return maxExp;
  auto found = FindLevelRange(levelTable_, exp);
  // The at() finds its key because FindLevelRange returns a level only when level + 1 exists. With
  // thresholds 0, 100 and 300, an exp of 150 lies in level 2 and gives 300.
  return found != levelTable_.end() ? levelTable_.at(found->first + 1) : 0;
}

bool CDGFInfo::CheckHaveNPC(int32_t npcId) const {
  auto found = UserGFInfoDic.find(npcId);
  return found != UserGFInfoDic.end() && found->second && found->second->haveGotten;
}

void CDGFInfo::SetNPCNew(int32_t npcId) {
  // Away from the server, an empty dictionary is first seeded with one record per table row, so
  // that the lookup below can succeed; online, an id without a record is ignored.
  if (QmNetwork::Kind != eQmNetworkKind::Orvik && UserGFInfoDic.empty()) {
    if (const DBC_NpcData::List* rows = DBC_NpcData::GetAll()) {
      for (const DBC_NpcData* row : *rows) {
        auto seed = std::make_shared<UserGFInfo>();
        seed->npcId = row->NpcId();
        UserGFInfoDic[row->NpcId()] = seed;
      }
    }
  }
  auto found = UserGFInfoDic.find(npcId);
  if (found == UserGFInfoDic.end() || !found->second) return;
  // A copy, so a record shared with a response is not changed under it.
  auto met = std::make_shared<UserGFInfo>(*found->second);
  met->haveGotten = true;
  found->second = std::move(met);
}

void CDGFInfo::CheckNewQuestNPC(int32_t questId) {
  const DBC_NpcData::List* npcs = DBC_NpcData::GetAll();
  if (!npcs) return;
  const bool online = QmNetwork::Kind == eQmNetworkKind::Orvik;
  QmNetworkEtcData* etc = online && QmNetworkEtcData::IsInstancing() ? QmNetworkEtcData::Get() : nullptr;
  const QmNetworkEtcData::InnerMap* seen =
      etc ? etc->GetLoadedEtcDataByType(eEtcDataType::NPCBookTagInfo) : nullptr;
  const DBC_BookData::List* pages = DBC_BookData::GetAll();
  for (const DBC_NpcData* npc : *npcs) {
    const auto& opens = npc->NpcOpenValueArray;
    if (std::find(opens.begin(), opens.end(), questId) == opens.end()) continue;
    const std::string key = std::to_string(npc->NpcId());
    if (pages) {
      for (const DBC_BookData* page : *pages) {
        if (page->NpcId() != npc->NpcId() || page->IconTag == Ref_IconTagType::NONE) continue;
        if (!online) {
          if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetGuideBook_ShowNewBadge(true);
          continue;
        }
        const std::string* value = nullptr;
        if (seen) {
          auto entry = seen->find(key);
          if (entry != seen->end()) value = &entry->second;
        }
        // Online, a missing value counts as not yet seen: the badge shows and "false" is requested
        // as the stored value. A value other than "false" brings no badge.
        if (!value) {
          if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetGuideBook_ShowNewBadge(true);
          if (etc) etc->RequestSetEtcData(eEtcDataType::NPCBookTagInfo, key, "false", nullptr);
        } else if (*value == "false") {
          if (CDMainMenu* menu = CDMainMenu::Get()) menu->SetGuideBook_ShowNewBadge(true);
        }
      }
    }
    SetNPCNew(npc->NpcId());
  }
}

// The wait is only when visits are shown (the server decides what a visit gives); it runs on
// the server-corrected clock, so moving the device clock does not bring visits sooner.
void CDGFInfo::SetTimer() {
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  const rt::DateTime now = QmNetwork::CalculateServerUtcNow();
  if (option.NPC_Visit_Time >= QmTimeSystem::MaxValue) {
    option.NPC_Visit_Time = now;
    QmLocalOptionStore::Get().SaveOption();
  }
  // A wait of nothing would complete at once, save and start again within the same call, for
  // ever (a login whose constants leave it out sends 0): at least a second.
  const int32_t wait = std::max(1, QmServerConstants::Get()->NPC_VISIT_WAIT_TIME_SECOND());
  // The end counts from the saved visit time, not from now, so a restart keeps the time already
  // waited: with a visit saved at 12:00 and a wait of 300 seconds, a call at 12:03 still ends at
  // 12:05.
  InitTimer(now, option.NPC_Visit_Time + rt::TimeSpan::FromSeconds(wait));
}

void CDGFInfo::SaveTimer() {
  // The stamp has to be written before SetTimer runs, because the next wait is counted from it.
  QmLocalOptionStore::Get().GameOption().NPC_Visit_Time = QmNetwork::CalculateServerUtcNow();
  QmLocalOptionStore::Get().SaveOption();
  SetTimer();
}

void CDGFInfo::UpdateTimer() { CDTimer::UpdateTimer(); }

void CDGFInfo::OnCompleteTimer() {
  CDTimer::OnCompleteTimer();
  // A visit away from the own home is skipped; the wait restarts in every case.
  if (IsOwnHomeShown()) FieldAISeam().Get().StartAutoSpawn();
  SaveTimer();
}
