#pragma once
// Tables IconTagType and UiLinkType: tag badges, and the balloons and quest icons of UI links.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/tables/ref_kinds.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_IconTagType(C) \
  C(INT, Value, _) \
  C(INT, ColorId, _) \
  C(LOC, Name_Kor, Kor) \
  C(LOC, Name_Eng, Eng) \
  C(LOC, Name_Jpn, Jpn)
#define QM_DBC_GETTERS_IconTagType(G) G(LOC3, Name)
QM_DBC_DECLARE_TABLE(IconTagType, REF(Ref_IconTagType), QM_DBC_COLUMNS_IconTagType, QM_DBC_GETTERS_IconTagType);

#define QM_DBC_COLUMNS_UiLinkType(C) \
  C(INT, Value, _) \
  C(TEXT, Name, _) \
  C(TEXT, BalloonIconName, _) \
  C(BOOL, FieldCheck, _) \
  C(TEXT, QuestIconName, _)
QM_DBC_DECLARE_TABLE(UiLinkType, REF(Ref_UiLinkType), QM_DBC_COLUMNS_UiLinkType, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
