/*
 * Declares the NPCAIData row, one step of an NPC's behaviour with columns for moving to a tile,
 * going to a target object and talking. Steps are chained by id: Move_NextAIID follows an arrival,
 * NoTarget_NextAIID a missing target, and Talk_NoReplyAIID a question left unanswered. Replies
 * have their own list of next steps in Talk_Reply_AI_Id_List, beside the reply texts in each
 * language. The column list is a macro passed to both the declaration here and the definition in
 * the source file, so both see the same columns in the same order.
 */
#pragma once
// Table NPCAIData: the steps of the NPC AI groups that walk about the home.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// An AI kind the tables declare beside the step codes; the AIType column does not follow it
// (its codes are the field AI's step kinds).
#define QM_ENUM_Type_NPCAIType(X) X(None, 0) X(MoveToPoints, 1) X(MoveToTarget, 2) X(Talking, 3) X(Max, 4)
// Max is one past the last kind, so a new kind goes before it and Max moves up by one. AIType is
// declared INT, so its values are not of this enum type.
QM_DECLARE_ENUM(Type_NPCAIType, QM_ENUM_Type_NPCAIType)

#define QM_DBC_COLUMNS_NPCAIData(C)         \
  C(INT, AIGroupID, _)                      \
  C(INT, AIID, _)                           \
  C(BOOL, IsStartType, _)                   \
  C(TEXT, AIDes, _)                         \
  C(INT, AIType, _)                         \
  C(INT, Move_Point_TileCoord_X, _)         \
  C(INT, Move_Point_TileCoord_Y, _)         \
  C(LOC, Move_ArriveText_Kor, Kor)          \
  C(LOC, Move_ArriveText_Eng, Eng)          \
  C(LOC, Move_ArriveText_Jpn, Jpn)          \
  C(FLOAT, Move_ArriveRestTime, _)          \
  C(INT, Move_NextAIID, _)                  \
  C(INT, ToTarget_Obj_ItemID, _)            \
  C(LOC, ToTarget_ArriveText_Kor, Kor)      \
  C(LOC, ToTarget_ArriveText_Eng, Eng)      \
  C(LOC, ToTarget_ArriveText_Jpn, Jpn)      \
  C(FLOAT, ToTarget_ArriveRestTime, _)      \
  C(INT, ToTarget_NextAIID, _)              \
  C(INT, NoTarget_NextAIID, _)              \
  C(INT, Totarget_TouchLinkAIID, _)         \
  C(LOC, Talk_AskText_Kor, Kor)             \
  C(LOC, Talk_AskText_Eng, Eng)             \
  C(LOC, Talk_AskText_Jpn, Jpn)             \
  C(INT, ReplyCount, _)                     \
  C(FLOAT, Talk_RestTime, _)                \
  C(INT, Talk_NoReplyAIID, _)               \
  C(INT, Move_TouchLinkAIID, _)             \
  C(BOOL, IsAttatchCamera, _)               \
  C(FLOAT, CameraOffset_X, _)               \
  C(FLOAT, CameraOffset_Y, _)               \
  C(FLOAT, ZoomFactor, _)                   \
  C(LIST_INT, Talk_Reply_AI_Id_List, _)     \
  C(LIST_TEXT, Move_Anim_Names, _)          \
  C(LOC_LIST, Talk_ReplyTextList_Kor, Kor)  \
  C(LOC_LIST, Talk_ReplyTextList_Eng, Eng)  \
  C(LOC_LIST, Talk_ReplyTextList_Jpn, Jpn)
#define QM_DBC_GETTERS_NPCAIData(G) \
  G(LOC3, Move_ArriveText) \
  G(LOC3, ToTarget_ArriveText) \
  G(LOC3, Talk_AskText) \
  G(LOC_LIST3, Talk_ReplyTextList)

QM_DBC_DECLARE_TABLE(NPCAIData, INT, QM_DBC_COLUMNS_NPCAIData, QM_DBC_GETTERS_NPCAIData);

}  // namespace Quenmar::GameData
