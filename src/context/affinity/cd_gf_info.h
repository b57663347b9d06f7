#pragma once
// The player's affinity (GF) with the NPCs: experience per NPC, the server's affinity records
// with the met flag, levels from the affinity table, NPCs a quest introduces, and the wait until
// NPCs visit the home on their own (the timer part; it runs on the server-corrected clock and
// is presentation only: the server decides what a visit gives).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "context/timer/cd_timer.h"
#include "network/messages/protocol_types.h"

struct UserGFInfo;
struct QmDBGFInfo;

class CDGFInfo : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDGFInfo);

  std::map<int32_t, int32_t> GF_Dic;  // npc id -> affinity experience
  std::map<int32_t, std::shared_ptr<UserGFInfo>> UserGFInfoDic;

  void SetByOrvik(const proto::Map<int32_t, proto::Obj<UserGFInfo>>& npcGoodFeelExps);
  // Local mode: a copy of the record's experience map (the record is not shared); none leaves
  // the map as it is.
  void SetByDB(const QmDBGFInfo* record);
  void SetGFExp(int32_t npcId, int32_t exp) { GF_Dic[npcId] = exp; }
  void AddGFExp(int32_t npcId, int32_t amount);
  // 0 for id 0, an NPC without affinity or one the player has no experience with.
  int32_t GetGFExp(int32_t npcId) const;
  int32_t GetGFLevel(int32_t exp);
  int32_t GetGFLevelByNPCId(int32_t npcId);
  int32_t GetNextEXP(int32_t exp);
  bool CheckHaveNPC(int32_t npcId) const;
  // Marks the NPC met; its experience is left as it is.
  void SetNPCNew(int32_t npcId);
  // The NPCs the quest introduces: their guide-book pages are marked new, then they are met.
  void CheckNewQuestNPC(int32_t questId);

  // The wait until the next automatic NPC visit.
  void SetTimer();
  void SaveTimer();
  void UpdateTimer() override;
  void OnCompleteTimer() override;

 private:
  void EnsureLevelTable();
  std::map<int32_t, int32_t> levelTable_;  // level -> minimum experience of that level
};
