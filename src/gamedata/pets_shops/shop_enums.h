#pragma once
// Enumerations of the shop, season-shop and present-shop tables.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// Tab ids of the normal shop, the cash shop and the room list.
#define QM_ENUM_Type_ShopTapType(X) \
  X(TREE, 101) \
  X(LIVESTOCK, 102) \
  X(CRAFT, 103) \
  X(SET, 104) \
  X(DYE, 105) \
  X(POTION, 106) \
  X(SEASONOFF, 107) \
  X(GOLD, 201) \
  X(HEART, 202) \
  X(CASH, 203) \
  X(ROOM, 501) \
  X(Max, 502) \

QM_DECLARE_ENUM(Type_ShopTapType, QM_ENUM_Type_ShopTapType)

// The shop that sells goods, or that a tab belongs to.
#define QM_ENUM_Type_ShopType(X) \
  X(NORMALSHOP, 1) \
  X(MONEYSHOP, 2) \
  X(NPCSHOP, 3) \
  X(GIFTSHOP, 4) \
  X(ROOMSHOP, 5) \
  X(Max, 6) \

QM_DECLARE_ENUM(Type_ShopType, QM_ENUM_Type_ShopType)

// How a purchase proceeds.
#define QM_ENUM_Type_BuyMethodType(X) \
  X(BUYEDITMODE, 0) \
  X(BUYINVENADD, 1) \
  X(BUYUSERADD, 2) \
  X(BUYIAP, 3) \
  X(Max, 4) \

QM_DECLARE_ENUM(Type_BuyMethodType, QM_ENUM_Type_BuyMethodType)

// The kind of a shop or season-shop set.
#define QM_ENUM_Type_SetItemType(X) \
  X(NONE, 0) \
  X(AVATAR, 1) \
  X(FUNITURE, 2) \
  X(Max, 3) \

QM_DECLARE_ENUM(Type_SetItemType, QM_ENUM_Type_SetItemType)

// Where a shop tab row comes from.
#define QM_ENUM_Type_TapType(X) \
  X(SHOPGOODSDATA, 0) \
  X(ADMINTOOLDATA, 1) \
  X(APPMARKETDATA, 2) \
  X(Max, 3) \

QM_DECLARE_ENUM(Type_TapType, QM_ENUM_Type_TapType)

}  // namespace Quenmar::GameData
