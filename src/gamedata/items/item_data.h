/*
 * Declares one wide table whose columns are kept as a macro list, which the declaration below and
 * the definition in item_data.cpp both expand, so the two cannot drift apart. The definition
 * passes FoldItemId as the table's key fold, and QmItemRules::OriginalItemId calls the same
 * function, so a lookup and the rules agree on which item is the original. QmItemRules takes stack
 * limits, possession limits and the price of finishing an upgrade from rows of this table. It
 * works out reform levels and the next reformed id from the id alone, without reading a row.
 */
#pragma once
// Table ItemData: the catalogue of every item. GetData reads a reformed item id as its
// original item's.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/items/item_enums.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/items/ref_shared_kinds.h"

namespace Quenmar::GameData {

// A reformed item's id is level x 100000000 + the original id: GetData folds an id above
// 100000000 to its remainder; smaller ids, negative ones included, stay as they are.
int32_t FoldItemId(int32_t itemId);

// Some lists are read together by position: entry i of LimitCntLevel, a player level, belongs to
// entry i of LimitCnt. With levels 1, 10, 20 and limits 5, 10, 0, a player at level 12 may hold
// 10, and one at level 25 may hold 5, because a 0 entry falls back to the first limit. LimitCnt
// therefore needs at least as many entries as LimitCntLevel; if the reached entry is absent,
// PossessionLimit logs it and uses the first. A MaxStack of 0 means the row sets no stack size,
// and IsUnique then decides it.
#define QM_DBC_COLUMNS_ItemData(C)                     \
  C(INT, ItemId, _)                                    \
  C(INT, ItemGroupId, _)                               \
  C(TEXT, IconId, _)                                   \
  C(TEXT, IconId_ColorA, _)                            \
  C(TEXT, IconId_ColorB, _)                            \
  C(ENUM, AtlasType, Type_AtlasType)                   \
  C(LOC, Name_Kor, Kor)                                \
  C(LOC, Name_Eng, Eng)                                \
  C(LOC, Name_Jpn, Jpn)                                \
  C(LOC, Desc_Kor, Kor)                                \
  C(LOC, Desc_Eng, Eng)                                \
  C(LOC, Desc_Jpn, Jpn)                                \
  C(ENUM, BuyPriceType, Ref_PriceType)                 \
  C(INT, BuyPriceValue, _)                             \
  C(ENUM, SellPriceType, Ref_PriceType)                \
  C(INT, SellPriceValue, _)                            \
  C(BOOL, UseSlot, _)                                  \
  C(INT, MaxStack, _)                                  \
  C(BOOL, IsUnique, _)                                 \
  C(INT, Grade, _)                                     \
  C(LIST_ENUM_OPT, GetType, Type_ItemGetType)          \
  C(LIST_INT, GetId, _)                                \
  C(LOC_LIST, BuffName_Kor, Kor)                       \
  C(LOC_LIST, BuffName_Eng, Eng)                       \
  C(INT, BuffTime, _)                                  \
  C(LIST_INT, BuffType, _)                             \
  C(LIST_INT, BuffID, _)                               \
  C(LIST_INT, BuffValue, _)                            \
  C(LIST_ENUM_OPT, BuffDesc, Ref_BuffDesc)             \
  C(LIST_INT, BuffDescValue, _)                        \
  C(LIST_TEXT, BuffNameValue, _)                       \
  C(INT, BuffItemGroupId, _)                           \
  C(LIST_ENUM_OPT, ReqBodyType, Ref_CharData)          \
  C(ENUM, ItemType, Ref_ItemType)                      \
  C(ENUM, MakeType, Type_MakeType)                     \
  C(ENUM, FarmType, Type_FarmType)                     \
  C(INT, FarmId, _)                                    \
  C(ENUM, UseType, Type_ItemUseType)                   \
  C(ENUM, UseAloneType, Type_ItemUseAloneType)         \
  C(INT, UseAloneValue, _)                             \
  C(LOC, UseAloneDesc_Kor, Kor)                        \
  C(LOC, UseAloneDesc_Eng, Eng)                        \
  C(LOC, UseAloneDesc_Jpn, Jpn)                        \
  C(INT, GFTargetNpcId, _)                             \
  C(ENUM, PlaceType, Type_ItemPlaceType)               \
  C(ENUM, PlaceLocate, Type_ItemPlaceLocateType)       \
  C(BOOL, IsFloor, _)                                  \
  C(BOOL, IsGround, _)                                 \
  C(BOOL, IsBeach, _)                                  \
  C(BOOL, IsFishery, _)                                \
  C(ENUM, PlaceSkinType, Type_ItemPlaceSkinType)       \
  C(BOOL, IsDyeingHair, _)                             \
  C(BOOL, IsDyeingCloth, _)                            \
  C(BOOL, IsDyeingEye, _)                              \
  C(LIST_INT, DyeColorIdList, _)                       \
  C(LIST_INT, DyeColorRate, _)                         \
  C(TEXT, ResId, _)                                    \
  C(TEXT, RevResId, _)                                 \
  C(ENUM, FloorType, Type_ItemFloorType)               \
  C(ENUM, CraftObjType, Ref_CraftType)                 \
  C(BOOL, Stackable, _)                                \
  C(ENUM, WallType, Type_ItemWallType)                 \
  C(BOOL, IsSkinMode, _)                               \
  C(INT, PlaceWidth, _)                                \
  C(INT, PlaceHeight, _)                               \
  C(ENUM, UiLinkType, Ref_UiLinkType)                  \
  C(ENUM, SkinType, Type_ItemCharSkinType)             \
  C(TEXT, SkinName, _)                                 \
  C(BOOL, IsSkinColorA, _)                             \
  C(ENUM, SkinColorAMeterialType, Type_ColorKindType)  \
  C(INT, SkinColorAId, _)                              \
  C(BOOL, IsSkinColorB, _)                             \
  C(ENUM, SkinColorBMeterialType, Type_ColorKindType)  \
  C(INT, SkinColorBId, _)                              \
  C(TEXT, AnimName, _)                                 \
  C(BOOL, IsLimit, _)                                  \
  C(LIST_INT, LimitCntLevel, _)                        \
  C(LIST_INT, LimitCnt, _)                             \
  C(INT, DecoPoint, _)                                 \
  C(INT, DecoPanaltyTileCnt, _)                        \
  C(BOOL, Upgradeable, _)                              \
  C(LIST_INT, OpenDataId, _)                           \
  C(LIST_INT, OpenValue, _)                            \
  C(LIST_INT, ReqItemId, _)                            \
  C(LIST_INT, ReqItemValue, _)                         \
  C(BOOL, IsPass, _)                                   \
  C(ENUM, PassPriceType, Ref_PriceType)                \
  C(INT, PassPriceValue, _)                            \
  C(INT, GrowthTime, _)                                \
  C(INT, GetGoldValue, _)                              \
  C(INT, GetHeartValue, _)                             \
  C(INT, GetPayCashValue, _)                           \
  C(INT, GetFreeCashValue, _)                          \
  C(LIST_INT, GetItemId, _)                            \
  C(LIST_INT, GetItemValue, _)                         \
  C(INT, GetPetId, _)                                  \
  C(BOOL, IsRegular, _)                                \
  C(INT, RegularType, _)                               \
  C(INT, IconWidth, _)                                 \
  C(INT, IconHeight, _)                                \
  C(BOOL, BalloonShow, _)                              \
  C(BOOL, IsMove, _)                                   \
  C(BOOL, IsSell, _)                                   \
  C(BOOL, IsStore, _)                                  \
  C(BOOL, IsTrade, _)                                  \
  C(ENUM, IconTag, Ref_IconTagType)                    \
  C(BOOL, Eatable, _)                                  \
  C(INT, EatableCnt, _)                                \
  C(LIST_ENUM, EFBonusRewPriceTypeList, Ref_PriceType) \
  C(LIST_INT, EFBonusRewPriceValueList, _)             \
  C(LIST_INT, EFBonusItemId, _)                        \
  C(LIST_INT, EFBounsCnt, _)                           \
  C(INT, EatFriendRewHeartCnt, _)                      \
  C(LIST_INT, EatFriendRewId, _)                       \
  C(LIST_INT, EatFriendRewCnt, _)                      \
  C(BOOL, CashFood, _)                                 \
  C(BOOL, IsSummonNpc, _)                              \
  C(LIST_INT, SummonNpcId, _)                          \
  C(ENUM, InvenTapType, Type_InvenTapType)             \
  C(ENUM, AccPartType, Ref_AccPartType)                \
  C(BOOL, PublicCraftObj, _)                           \
  C(INT, SaleRate, _)                                  \
  C(INT, LimitShareGroupId, _)                         \
  C(INT, BoxId, _)                                     \
  C(INT, FarmSlotId, _)                                \
  C(BOOL, BookIsShow, _)                               \
  C(BOOL, IsTestData, _)                               \
  C(BOOL, IsShow, _)                                   \
  C(INT, SortIndex, _)                                 \
  C(TEXT, UpdateVersion, _)
// Each entry names the stem that a set of language columns shares: Name stands for Name_Kor,
// Name_Eng and Name_Jpn. The number in the kind matches how many languages the stem has, so Name,
// Desc and UseAloneDesc use LOC3. BuffName has only Kor and Eng columns, and those are of kind
// LOC_LIST, hence LOC_LIST2. When a language column is added to a stem or taken away, its entry
// here has to stay in step.
#define QM_DBC_GETTERS_ItemData(G) \
  G(LOC3, Name) G(LOC3, Desc) G(LOC3, UseAloneDesc) G(LOC_LIST2, BuffName)

// INT is the type of the key, ItemId. Readers reach a plain column through a method of its name,
// such as MaxStack(), and a LIST_INT column through a member with Array added, such as
// LimitCntLevelArray, so renaming a column breaks the code that reads it. item_rules.h only
// forward-declares DBC_ItemData; code that reads columns, as item_rules.cpp does, has to include
// this header for the full class.
QM_DBC_DECLARE_TABLE(ItemData, INT, QM_DBC_COLUMNS_ItemData, QM_DBC_GETTERS_ItemData);

}  // namespace Quenmar::GameData
