/*
 * Declares the feed table from one column list, which the source file uses again; Ref_PriceType,
 * the kind of the share price, is an enum from the included headers.
 */
#pragma once
// Table GameFeed: one row per kind of game feed (automatic timeline post).

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/pets_shops/game_feed_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// Value holds the number of a Ref_GameFeed kind, so the rows and that enum have to keep the same
// numbering. Tag is a list, so one kind of feed can have several.
#define QM_DBC_COLUMNS_GameFeed(C)        \
  C(INT, Value, _)                        \
  C(INT, TemplateType, _)                 \
  C(LOC, Desc_Kor, Kor)                   \
  C(LOC, Desc_Eng, Eng)                   \
  C(LOC, Desc_Jpn, Jpn)                   \
  C(ENUM, SharePriceType, Ref_PriceType)  \
  C(INT, SharePriceValue, _)              \
  C(LIST_TEXT, Tag, _)                    \
  C(INT, ShortcutType, _)                 \
  C(TEXT, UILink, _)                      \
  C(BOOL, IsTestData, _)
#define QM_DBC_GETTERS_GameFeed(G) G(LOC3, Desc)

// Rows are keyed by the enum type although the Value column itself is an INT.
QM_DBC_DECLARE_TABLE(GameFeed, REF(Ref_GameFeed), QM_DBC_COLUMNS_GameFeed, QM_DBC_GETTERS_GameFeed);

}  // namespace Quenmar::GameData
