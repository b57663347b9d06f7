#pragma once
// The NPC step scripts in memory: one step (QmNPCAIData) per row of the step table and a group
// (QmNPCAIDataGroup) per row of the group table, which loads its steps the first time an NPC
// runs it. Steps are shared by every NPC of the group and never changed by the interpreter.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "field/grid/tile_coord.h"
#include "gamedata/world/npc_ai_data.h"
#include "gamedata/world/npc_ai_data_group.h"
#include "gamedata/world/world_enums.h"
#include "runtime/base/ordered_map.h"

enum class eQmNPCAItype : int32_t { None = 0, NPCSpwan = 1, MoveToPoints = 2, MoveToTarget = 3, Talking = 4, Patrol = 5 };

class QmNPCAIData {
 public:
  QmNPCAIData() = default;
  explicit QmNPCAIData(int32_t aiId) : AIID(aiId) {}

  int32_t AIID = 0;
  int32_t AIGroupID = 0;
  bool IsStartType = false;
  std::string AI_Description;
  eQmNPCAItype AIType = eQmNPCAItype::None;
  TileCoord Move_Point_TileCoord;
  std::string Move_ArriveText_Kor, Move_ArriveText_Eng, Move_ArriveText_Jpn;
  float Move_ArriveRestTime = 0;
  std::vector<std::string> Move_Anim_Names;
  int32_t Move_NextAIID = 0;
  int32_t Move_TouchLinkAIID = 0;
  int32_t ToTarget_Obj_ItemID = 0;
  std::string ToTarget_ArriveText_Kor, ToTarget_ArriveText_Eng, ToTarget_ArriveText_Jpn;
  float ToTarget_ArriveRestTime = 0;
  int32_t ToTarget_NextAIID = 0;
  int32_t NoTarget_NextAIID = 0;
  int32_t Totarget_TouchLinkAIID = 0;
  std::string Talk_AskText_Kor, Talk_AskText_Eng, Talk_AskText_Jpn;
  int32_t ReplyCount = 0;
  std::vector<std::string> Talk_ReplyTextList_Kor, Talk_ReplyTextList_Eng, Talk_ReplyTextList_Jpn;
  std::vector<int32_t> Talk_Reply_AI_Id_List;
  float Talk_RestTime = 0;
  int32_t Talk_NoReplyAIID = 0;
  bool isAttatchCamera = false;
  float CameraOffset_X = 0, CameraOffset_Y = 0;
  float ZoomFactor = 0;

  // The texts of the current language.
  const std::string& Move_ArriveText() const;
  const std::string& ToTarget_ArriveText() const;
  const std::string& Talk_AskText() const;
  const std::vector<std::string>& Talk_ReplyTextList() const;

  void SetByDB(const Quenmar::GameData::DBC_NPCAIData& row);
  std::unique_ptr<Quenmar::GameData::DBC_NPCAIData> ConvertToDBCData() const;
  std::string ToString() const;
};

using QmNPCAIDataPtr = std::shared_ptr<QmNPCAIData>;

class QmNPCAIDataGroup {
 public:
  int32_t AIGroupId = 0;
  Quenmar::GameData::Type_AITargetType AITargetType = Quenmar::GameData::Type_AITargetType::NPCVISIT;
  int32_t OwnerNPCId = 0;
  int32_t NpcGFMinLv = 1;
  int32_t NpcGFMaxLv = 10;
  std::vector<int32_t> AICondition_ZoneOpenList;
  std::vector<int32_t> NPCAIDataId_List;
  // The steps by id in table order.
  rt::OrderedMap<int32_t, QmNPCAIDataPtr> NpcAIDataDic;

  // Latches true once the affinity level lies in the range (or both limits are 0); never clears.
  bool IsAvailableAI(int32_t gfLevel);
  void SetAvailableAI(bool flag) { _IsAvailableAI = flag; }

  void SetByDB(const Quenmar::GameData::DBC_NPCAIDataGroup& row);
  std::unique_ptr<Quenmar::GameData::DBC_NPCAIDataGroup> ConvertToDBCData() const;
  // The group's rows of the step table; a step already held stays, so loading again adds nothing.
  void LoadAIData();
  void LoadAIData(const Quenmar::GameData::DBC_NPCAIData::List& rows);
  QmNPCAIData* GetNPCAIData(int32_t id) const;
  void ResetAIGroup() { NpcAIDataDic.Clear(); }

 private:
  bool _IsAvailableAI = false;
};
