#pragma once
// Tables OpenData, OpenType and OpenTooltipType: content opening conditions, the icon of
// each condition kind and the heading of each open-condition tooltip.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/tables/ref_kinds.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_OpenData(C) \
  C(INT, OpenDataId, _) \
  C(ENUM_PROP, OpenType, Ref_OpenType) \
  C(LOC, Desc_Kor, Kor) \
  C(LOC, Desc_Eng, Eng) \
  C(LOC, Desc_Jpn, Jpn) \
  C(INT, WorldId, _) \
  C(INT, CraftlistId, _) \
  C(INT, ItemId, _) \
  C(INT, ItemGroupId, _) \
  C(INT, ZoneId, _) \
  C(INT, NpcId, _) \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_OpenData(G) G(LOC3, Desc)
QM_DBC_DECLARE_TABLE(OpenData, INT, QM_DBC_COLUMNS_OpenData, QM_DBC_GETTERS_OpenData);

#define QM_DBC_COLUMNS_OpenType(C) \
  C(INT, Value, _) \
  C(ENUM_PROP, AtlasType, Type_AtlasType) \
  C(TEXT, MediumIcon, _)
QM_DBC_DECLARE_TABLE(OpenType, REF(Ref_OpenType), QM_DBC_COLUMNS_OpenType, QM_DBC_NO_GETTERS);

#define QM_DBC_COLUMNS_OpenTooltipType(C) \
  C(INT, Value, _) \
  C(TEXT, Desc, _) \
  C(ENUM_PROP, AtlasType, Type_AtlasType) \
  C(TEXT, MediumIcon, _)
QM_DBC_DECLARE_TABLE(OpenTooltipType, REF(Ref_OpenTooltipType), QM_DBC_COLUMNS_OpenTooltipType, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
