/*
 * Defines the NPCAIData table and the Type_NPCAIType enum from the lists in the header. The column
 * list supplies the table's fields, while the array below adds a Korean description for each
 * column by name. The two are kept by hand, so a column added, renamed or removed in the header
 * needs the same change in the array.
 */
#include "gamedata/world/npc_ai_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

// Uses the same value list as the header's declaration, so the two cannot drift apart.
QM_DEFINE_ENUM(Type_NPCAIType, QM_ENUM_Type_NPCAIType)

// The columns' descriptions, kept with the table for tools that list them.
constexpr DBC_ColumnDescription kNPCAIDataDescriptions[] = {
    {"AIGroupID", "AI 그룹 ID"},
    {"AIID", "AI ID"},
    {"IsStartType", "시작 AI 여부"},
    {"AIDes", "AI 설명"},
    {"AIType", "AI 종류"},
    {"Move_Point_TileCoord_X", "이동 지점 타일 X"},
    {"Move_Point_TileCoord_Y", "이동 지점 타일 Y"},
    {"Move_ArriveText_Kor", "도착 대사 (한국어)"},
    {"Move_ArriveText_Eng", "도착 대사 (영어)"},
    {"Move_ArriveText_Jpn", "도착 대사 (일본어)"},
    {"Move_ArriveRestTime", "도착 후 대기 시간"},
    {"Move_NextAIID", "이동 후 다음 AI"},
    {"ToTarget_Obj_ItemID", "대상 오브젝트 아이템 ID"},
    {"ToTarget_ArriveText_Kor", "대상 도착 대사 (한국어)"},
    {"ToTarget_ArriveText_Eng", "대상 도착 대사 (영어)"},
    {"ToTarget_ArriveText_Jpn", "대상 도착 대사 (일본어)"},
    {"ToTarget_ArriveRestTime", "대상 도착 후 대기 시간"},
    {"ToTarget_NextAIID", "대상 도착 후 다음 AI"},
    {"NoTarget_NextAIID", "대상이 없을 때 다음 AI"},
    {"Totarget_TouchLinkAIID", "대상으로 이동 중 터치 시 AI"},
    {"Talk_AskText_Kor", "대화 질문 (한국어)"},
    {"Talk_AskText_Eng", "대화 질문 (영어)"},
    {"Talk_AskText_Jpn", "대화 질문 (일본어)"},
    {"ReplyCount", "답변 수"},
    {"Talk_RestTime", "대화 대기 시간"},
    {"Talk_NoReplyAIID", "무응답 시 다음 AI"},
    {"Move_TouchLinkAIID", "이동 중 터치 시 AI"},
    {"IsAttatchCamera", "카메라 고정 여부"},
    {"CameraOffset_X", "카메라 오프셋 X"},
    {"CameraOffset_Y", "카메라 오프셋 Y"},
    {"ZoomFactor", "확대 배율"},
    {"Talk_Reply_AI_Id_List", "답변별 다음 AI 목록"},
    {"Move_Anim_Names", "이동 애니메이션 이름 목록"},
    {"Talk_ReplyTextList_Kor", "답변 목록 (한국어)"},
    {"Talk_ReplyTextList_Eng", "답변 목록 (영어)"},
    {"Talk_ReplyTextList_Jpn", "답변 목록 (일본어)"},
};

// The descriptions go in as a designated initializer, an optional extra: tables such as NpcData
// are defined without it. AIGroupID must be spelled as in the column list.
QM_DBC_DEFINE_TABLE(NPCAIData, AIGroupID, QM_DBC_COLUMNS_NPCAIData, .descriptions = kNPCAIDataDescriptions)

}  // namespace Quenmar::GameData
