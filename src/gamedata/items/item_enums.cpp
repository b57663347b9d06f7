/*
 * Expands each enum's list of names and numbers a second time, now for its definition, so the list
 * itself stays the single source. The make and farm kinds are defined here as well, although their
 * lists arrive through the world headers that item_enums.h includes.
 */
#include "gamedata/items/item_enums.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Type_ItemGetType, QM_ENUM_Type_ItemGetType)
QM_DEFINE_ENUM(Type_MakeType, QM_ENUM_Type_MakeType)
QM_DEFINE_ENUM(Type_FarmType, QM_ENUM_Type_FarmType)
QM_DEFINE_ENUM(Type_ItemUseType, QM_ENUM_Type_ItemUseType)
QM_DEFINE_ENUM(Type_ItemUseAloneType, QM_ENUM_Type_ItemUseAloneType)
QM_DEFINE_ENUM(Type_ItemPlaceType, QM_ENUM_Type_ItemPlaceType)
QM_DEFINE_ENUM(Type_ItemPlaceLocateType, QM_ENUM_Type_ItemPlaceLocateType)
QM_DEFINE_ENUM(Type_ItemPlaceSkinType, QM_ENUM_Type_ItemPlaceSkinType)
QM_DEFINE_ENUM(Type_ItemFloorType, QM_ENUM_Type_ItemFloorType)
QM_DEFINE_ENUM(Type_ItemWallType, QM_ENUM_Type_ItemWallType)
QM_DEFINE_ENUM(Type_ItemCharSkinType, QM_ENUM_Type_ItemCharSkinType)
QM_DEFINE_ENUM(Type_ColorKindType, QM_ENUM_Type_ColorKindType)
QM_DEFINE_ENUM(Type_InvenTapType, QM_ENUM_Type_InvenTapType)


}  // namespace Quenmar::GameData
