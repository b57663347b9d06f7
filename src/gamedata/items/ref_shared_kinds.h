#pragma once
// Kinds shared by the tables of every group: currencies, icon atlases, icon tags, UI links
// and buff value formats.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

#define QM_ENUM_Ref_PriceType(X) \
  X(GOLD, 0)                     \
  X(CASH, 1)                     \
  X(HEART, 2)                    \
  X(ACTIONPOINT, 3)              \
  X(MPOINT, 5)                   \
  X(DBADGE, 9)                   \
  X(REALCASH, 98)                \
  X(DEFAULT, 99)                 \
  X(Max, 100)

QM_DECLARE_ENUM(Ref_PriceType, QM_ENUM_Ref_PriceType)

#define QM_ENUM_Type_AtlasType(X) \
  X(UIATLAS, 0)                   \
  X(ICONATLAS, 1)                 \
  X(INGAMEATLAS, 2)               \
  X(LUCKYBOXGOODSATLAS, 3)        \
  X(ROOM, 4)                      \
  X(SEASONSHOP, 5)                \
  X(LUCKYBOXATLAS, 6)             \
  X(Max, 7)

QM_DECLARE_ENUM(Type_AtlasType, QM_ENUM_Type_AtlasType)

#define QM_ENUM_Ref_IconTagType(X) \
  X(NONE, 0)                       \
  X(NEW, 1)                        \
  X(SALE, 2)                       \
  X(HOT, 3)                        \
  X(EVENT, 4)                      \
  X(PREMIUM, 5)                    \
  X(Max, 6)

QM_DECLARE_ENUM(Ref_IconTagType, QM_ENUM_Ref_IconTagType)

#define QM_ENUM_Ref_UiLinkType(X) \
  X(NONE, 0)                      \
  X(MAILBOX, 1)                   \
  X(REQUESTBOARD, 2)              \
  X(WARDROBE, 3)                  \
  X(MARKET, 4)                    \
  X(NPCSHOP, 5)                   \
  X(INVENTORY, 6)                 \
  X(FRIEND, 7)                    \
  X(PROFILE, 8)                   \
  X(TIMELINE, 9)                  \
  X(ROOMEDIT, 10)                 \
  X(ZONEOPEN, 11)                 \
  X(SCREENSHOT, 12)               \
  X(CASHSHOP, 13)                 \
  X(SHOP, 14)                     \
  X(FRIENDSADD, 15)               \
  X(LUCKYBOX, 16)                 \
  X(BOOK, 17)                     \
  X(GUILD, 18)                    \
  X(AIRBALLOON, 19)               \
  X(VOYAGE, 20)                   \
  X(Max, 21)

QM_DECLARE_ENUM(Ref_UiLinkType, QM_ENUM_Ref_UiLinkType)

#define QM_ENUM_Ref_ValueFormatType(X) \
  X(NONE, 0)                           \
  X(TIME, 1)                           \
  X(PERCENT, 2)                        \
  X(COUNT, 3)                          \
  X(ITEMNAME, 4)                       \
  X(TIME100, 5)                        \
  X(Max, 6)

QM_DECLARE_ENUM(Ref_ValueFormatType, QM_ENUM_Ref_ValueFormatType)

}  // namespace Quenmar::GameData
