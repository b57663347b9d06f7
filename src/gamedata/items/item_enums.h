/*
 * Each enum is a macro list of names and numbers, expanded by QM_DECLARE_ENUM here and by
 * QM_DEFINE_ENUM in the source file. The numbers are written out because some lists have gaps:
 * Type_ItemUseAloneType has no 4, and Type_ItemCharSkinType runs 0, 1, 3, 10, 100. Each list here
 * closes with Max, one above its highest number, so Max bounds the values but does not always
 * count them. The same name can carry different numbers in two enums, as NONE does with 99 in
 * Type_ItemGetType and 0 in Type_InvenTapType, so values must not be carried from one enum to
 * another.
 */
#pragma once
// The coded columns of the item catalogue.

#include "gamedata/framework/dbc_enum.h"
// Make and farm kinds came in with the world tables; one definition serves both groups.
#include "gamedata/world/world_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// Value 0 is FARMING, a real kind, so a zero cannot stand for "no kind"; that is NONE, at 99.
// Numbers 7 to 98 have no name, and Max is 100 although only eight kinds come before it, so a loop
// from 0 to Max would pass through many unnamed values.
#define QM_ENUM_Type_ItemGetType(X) \
  X(FARMING, 0)                     \
  X(CRAFTING, 1)                    \
  X(FARMINGRARE, 2)                 \
  X(CRAFTINGRARE, 3)                \
  X(SHOP, 4)                        \
  X(UNIQUE, 5)                      \
  X(UPGRADE, 6)                     \
  X(NONE, 99)                       \
  X(Max, 100)

// The GetType column of ItemData is a LIST_ENUM_OPT of this type, so one item can name several
// kinds.
QM_DECLARE_ENUM(Type_ItemGetType, QM_ENUM_Type_ItemGetType)

#define QM_ENUM_Type_ItemUseType(X) \
  X(ALONE, 0)                       \
  X(ROOMVISITOR, 1)                 \
  X(FRIEND, 2)                      \
  X(Max, 3)

QM_DECLARE_ENUM(Type_ItemUseType, QM_ENUM_Type_ItemUseType)

#define QM_ENUM_Type_ItemUseAloneType(X) \
  X(EAT, 0)                              \
  X(COLORPOTION, 1)                      \
  X(AMPLEPOTION, 2)                      \
  X(TICKET, 3)                           \
  X(RECIPE, 5)                           \
  X(USETOME, 6)                          \
  X(PETFOOD, 7)                          \
  X(BOXITEM, 8)                          \
  X(Max, 9)

QM_DECLARE_ENUM(Type_ItemUseAloneType, QM_ENUM_Type_ItemUseAloneType)

#define QM_ENUM_Type_ItemPlaceType(X) \
  X(FUNITURETYPE, 0)                  \
  X(SKINTYPE, 1)                      \
  X(PRODUCETYPE, 2)                   \
  X(Max, 3)

QM_DECLARE_ENUM(Type_ItemPlaceType, QM_ENUM_Type_ItemPlaceType)

#define QM_ENUM_Type_ItemPlaceLocateType(X) \
  X(FLOORTYPE, 0)                           \
  X(WALLTYPE, 1)                            \
  X(Max, 2)

QM_DECLARE_ENUM(Type_ItemPlaceLocateType, QM_ENUM_Type_ItemPlaceLocateType)

#define QM_ENUM_Type_ItemPlaceSkinType(X) \
  X(BACKGROUNDSKIN, 0)                    \
  X(FLOORSKIN, 1)                         \
  X(CEILINGSKIN, 2)                       \
  X(Max, 3)

QM_DECLARE_ENUM(Type_ItemPlaceSkinType, QM_ENUM_Type_ItemPlaceSkinType)

#define QM_ENUM_Type_ItemFloorType(X) \
  X(CARPET, 0)                        \
  X(FUNITURE, 1)                      \
  X(PROPS, 2)                         \
  X(PARTITION, 3)                     \
  X(Max, 4)

QM_DECLARE_ENUM(Type_ItemFloorType, QM_ENUM_Type_ItemFloorType)

#define QM_ENUM_Type_ItemWallType(X) \
  X(WALLSKIN, 0)                     \
  X(WALLITEM, 1)                     \
  X(Max, 2)

QM_DECLARE_ENUM(Type_ItemWallType, QM_ENUM_Type_ItemWallType)

#define QM_ENUM_Type_ItemCharSkinType(X) \
  X(EYE, 0)                              \
  X(HAIR, 1)                             \
  X(CLOTHES, 3)                          \
  X(ZACC, 10)                            \
  X(ALL, 100)                            \
  X(Max, 101)

QM_DECLARE_ENUM(Type_ItemCharSkinType, QM_ENUM_Type_ItemCharSkinType)

#define QM_ENUM_Type_ColorKindType(X) \
  X(EYE, 0)                           \
  X(HAIR, 1)                          \
  X(BODY, 2)                          \
  X(CLOTH, 3)                         \
  X(LEATHER, 4)                       \
  X(SILK, 5)                          \
  X(METAL, 6)                         \
  X(Max, 7)

QM_DECLARE_ENUM(Type_ColorKindType, QM_ENUM_Type_ColorKindType)

#define QM_ENUM_Type_InvenTapType(X) \
  X(NONE, 0)                         \
  X(PRUDUCETAP, 1)                   \
  X(PLACETAP, 2)                     \
  X(MATERIALTAP, 3)                  \
  X(USETAP, 4)                       \
  X(Max, 5)

QM_DECLARE_ENUM(Type_InvenTapType, QM_ENUM_Type_InvenTapType)

}  // namespace Quenmar::GameData
