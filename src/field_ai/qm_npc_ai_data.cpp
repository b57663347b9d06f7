/*
 * Copies NPC step scripts between database rows and the objects held in memory, in both
 * directions, and picks step texts by language. A group is filled from its own row first, because
 * the group id read there selects the step rows to load. Each step row then becomes a shared step,
 * kept in the group's map by id, and lookups by id read that map. Converting back builds new row
 * objects and leaves the steps and groups unchanged.
 */
#include "field_ai/qm_npc_ai_data.h"

#include "gamedata/framework/qm_language.h"

using Quenmar::GameData::DBC_NPCAIData;
using Quenmar::GameData::DBC_NPCAIDataGroup;
using Quenmar::GameData::QmLanguage;

// The three languages go in as Korean, English, Japanese, here and in the other text getters. All
// three arguments have the same type, so the compiler would not notice a swapped pair.
const std::string& QmNPCAIData::Move_ArriveText() const {
  return QmLanguage::Pick(Move_ArriveText_Kor, Move_ArriveText_Eng, Move_ArriveText_Jpn);
}
const std::string& QmNPCAIData::ToTarget_ArriveText() const {
  return QmLanguage::Pick(ToTarget_ArriveText_Kor, ToTarget_ArriveText_Eng, ToTarget_ArriveText_Jpn);
}
const std::string& QmNPCAIData::Talk_AskText() const {
  return QmLanguage::Pick(Talk_AskText_Kor, Talk_AskText_Eng, Talk_AskText_Jpn);
}
// Picks a whole reply list, not a single reply. ReplyCount has its own column and is not derived
// from the size of the list returned here.
const std::vector<std::string>& QmNPCAIData::Talk_ReplyTextList() const {
  return QmLanguage::Pick(Talk_ReplyTextList_Kor, Talk_ReplyTextList_Eng, Talk_ReplyTextList_Jpn);
}

// Overwrites every field it reads, so nothing from an earlier row is left in them.
// ConvertToDBCData writes the same set back; a new column has to be added to both, or a round trip
// loses it.
void QmNPCAIData::SetByDB(const DBC_NPCAIData& row) {
  AIID = row.AIID();
  AIGroupID = row.AIGroupID();
  IsStartType = row.IsStartType();
  AI_Description = row.AIDes();
  // The cast does not check the number: 3 becomes MoveToTarget, while a number with no enumerator
  // is kept as it is and matches no named type.
  AIType = static_cast<eQmNPCAItype>(row.AIType());
  Move_Point_TileCoord = TileCoord(row.Move_Point_TileCoord_X(), row.Move_Point_TileCoord_Y());
  Move_ArriveText_Kor = row.Move_ArriveText_Kor();
  Move_ArriveText_Eng = row.Move_ArriveText_Eng();
  Move_ArriveText_Jpn = row.Move_ArriveText_Jpn();
  Move_ArriveRestTime = row.Move_ArriveRestTime();
  Move_Anim_Names = row.Move_Anim_NamesArray;
  Move_NextAIID = row.Move_NextAIID();
  Move_TouchLinkAIID = row.Move_TouchLinkAIID();
  ToTarget_Obj_ItemID = row.ToTarget_Obj_ItemID();
  ToTarget_ArriveText_Kor = row.ToTarget_ArriveText_Kor();
  ToTarget_ArriveText_Eng = row.ToTarget_ArriveText_Eng();
  ToTarget_ArriveText_Jpn = row.ToTarget_ArriveText_Jpn();
  ToTarget_ArriveRestTime = row.ToTarget_ArriveRestTime();
  ToTarget_NextAIID = row.ToTarget_NextAIID();
  NoTarget_NextAIID = row.NoTarget_NextAIID();
  Totarget_TouchLinkAIID = row.Totarget_TouchLinkAIID();
  Talk_AskText_Kor = row.Talk_AskText_Kor();
  Talk_AskText_Eng = row.Talk_AskText_Eng();
  Talk_AskText_Jpn = row.Talk_AskText_Jpn();
  ReplyCount = row.ReplyCount();
  Talk_ReplyTextList_Kor = row.Talk_ReplyTextList_KorArray;
  Talk_ReplyTextList_Eng = row.Talk_ReplyTextList_EngArray;
  Talk_ReplyTextList_Jpn = row.Talk_ReplyTextList_JpnArray;
  Talk_Reply_AI_Id_List = row.Talk_Reply_AI_Id_ListArray;
  Talk_RestTime = row.Talk_RestTime();
  Talk_NoReplyAIID = row.Talk_NoReplyAIID();
  isAttatchCamera = row.IsAttatchCamera();
  CameraOffset_X = row.CameraOffset_X();
  CameraOffset_Y = row.CameraOffset_Y();
  ZoomFactor = row.ZoomFactor();
}

// The caller owns the new row. All three languages are written, whichever one is current.
std::unique_ptr<DBC_NPCAIData> QmNPCAIData::ConvertToDBCData() const {
  auto row = std::make_unique<DBC_NPCAIData>();
  row->SetAIID(AIID);
  row->SetAIGroupID(AIGroupID);
  row->SetIsStartType(IsStartType);
  row->SetAIDes(AI_Description);
  row->SetAIType(static_cast<int32_t>(AIType));
  row->SetMove_Point_TileCoord_X(Move_Point_TileCoord.x);
  row->SetMove_Point_TileCoord_Y(Move_Point_TileCoord.y);
  row->SetMove_ArriveText_Kor(Move_ArriveText_Kor);
  row->SetMove_ArriveText_Eng(Move_ArriveText_Eng);
  row->SetMove_ArriveText_Jpn(Move_ArriveText_Jpn);
  row->SetMove_ArriveRestTime(Move_ArriveRestTime);
  row->Move_Anim_NamesArray = Move_Anim_Names;
  row->SetMove_NextAIID(Move_NextAIID);
  row->SetMove_TouchLinkAIID(Move_TouchLinkAIID);
  row->SetToTarget_Obj_ItemID(ToTarget_Obj_ItemID);
  row->SetToTarget_ArriveText_Kor(ToTarget_ArriveText_Kor);
  row->SetToTarget_ArriveText_Eng(ToTarget_ArriveText_Eng);
  row->SetToTarget_ArriveText_Jpn(ToTarget_ArriveText_Jpn);
  row->SetToTarget_ArriveRestTime(ToTarget_ArriveRestTime);
  row->SetToTarget_NextAIID(ToTarget_NextAIID);
  row->SetNoTarget_NextAIID(NoTarget_NextAIID);
  row->SetTotarget_TouchLinkAIID(Totarget_TouchLinkAIID);
  row->SetTalk_AskText_Kor(Talk_AskText_Kor);
  row->SetTalk_AskText_Eng(Talk_AskText_Eng);
  row->SetTalk_AskText_Jpn(Talk_AskText_Jpn);
  row->SetReplyCount(ReplyCount);
  row->Talk_ReplyTextList_KorArray = Talk_ReplyTextList_Kor;
  row->Talk_ReplyTextList_EngArray = Talk_ReplyTextList_Eng;
  row->Talk_ReplyTextList_JpnArray = Talk_ReplyTextList_Jpn;
  row->Talk_Reply_AI_Id_ListArray = Talk_Reply_AI_Id_List;
  row->SetTalk_RestTime(Talk_RestTime);
  row->SetTalk_NoReplyAIID(Talk_NoReplyAIID);
  row->SetIsAttatchCamera(isAttatchCamera);
  row->SetCameraOffset_X(CameraOffset_X);
  row->SetCameraOffset_Y(CameraOffset_Y);
  row->SetZoomFactor(ZoomFactor);
  return row;
}

std::string QmNPCAIData::ToString() const {
  return "QmNPCAIData[AIID=" + std::to_string(AIID) + ", AIGroupID=" + std::to_string(AIGroupID) + "]";
}

// Both limits are inclusive: with 1 to 10, levels 1 and 10 pass and 11 does not. After level 5 has
// passed, a later call with 11 still returns true, until SetAvailableAI(false) resets the flag.
bool QmNPCAIDataGroup::IsAvailableAI(int32_t gfLevel) {
  if ((NpcGFMinLv <= gfLevel && gfLevel <= NpcGFMaxLv) || (NpcGFMinLv == 0 && NpcGFMaxLv == 0)) _IsAvailableAI = true;
  return _IsAvailableAI;
}

void QmNPCAIDataGroup::SetByDB(const DBC_NPCAIDataGroup& row) {
  AIGroupId = row.AIGroupId();
  AITargetType = static_cast<Quenmar::GameData::Type_AITargetType>(row.AITargetType());
  OwnerNPCId = row.NPCId();
  NpcGFMinLv = row.NpcGFMinLv();
  NpcGFMaxLv = row.NpcGFMaxLv();
  AICondition_ZoneOpenList = row.AICondition_ZoneOpenListArray;
  // Only the ids arrive here; the steps themselves come from LoadAIData.
  NPCAIDataId_List = row.NPCAIDataId_ListArray;
}

std::unique_ptr<DBC_NPCAIDataGroup> QmNPCAIDataGroup::ConvertToDBCData() const {
  auto row = std::make_unique<DBC_NPCAIDataGroup>();
  row->SetAIGroupId(AIGroupId);
  row->SetAITargetType(static_cast<int32_t>(AITargetType));
  row->SetNPCId(OwnerNPCId);
  row->SetNpcGFMinLv(NpcGFMinLv);
  row->SetNpcGFMaxLv(NpcGFMaxLv);
  row->AICondition_ZoneOpenListArray = AICondition_ZoneOpenList;
  // The ids come from the steps held now, not from NPCAIDataId_List, so a group whose steps are
  // not loaded writes none.
  row->NPCAIDataId_ListArray = NpcAIDataDic.Keys();
  return row;
}

// AIGroupId must be set before this call, since it chooses the rows.
void QmNPCAIDataGroup::LoadAIData() {
  // Without a database or with an unreadable row nothing more is loaded.
  if (const DBC_NPCAIData::List* rows = DBC_NPCAIData::GetAll(AIGroupId)) LoadAIData(*rows);
}

void QmNPCAIDataGroup::LoadAIData(const DBC_NPCAIData::List& rows) {
  for (const DBC_NPCAIData* row : rows) {
    if (!row) continue;
    const int32_t id = row->AIID();
    // The first row with an id wins: ids 7, 8, 7 give two steps, and the last row is ignored.
    // Picking up changed rows therefore takes a ResetAIGroup first.
    if (NpcAIDataDic.ContainsKey(id)) continue;
    auto step = std::make_shared<QmNPCAIData>();
    step->SetByDB(*row);
    NpcAIDataDic.Add(id, std::move(step));
  }
}

// Null for an id that is not held. The pointer does not own the step, so it can dangle after
// ResetAIGroup unless a shared pointer still holds that step.
QmNPCAIData* QmNPCAIDataGroup::GetNPCAIData(int32_t id) const {
  const QmNPCAIDataPtr* step = NpcAIDataDic.Find(id);
  return step ? step->get() : nullptr;
}
