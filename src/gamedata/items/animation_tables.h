/*
 * Lists the animation members and the columns of two tables as macros, so that one list feeds both
 * the declaration here and the definition in the .cpp. The enum and the tables meet through text:
 * a member is spelled like the AnimName key of its row, and follow-up rows name animations in the
 * same way. QmAnimationRules looks rows up by that text and turns RndMinTime and RndMaxTime into a
 * pause. With 5 and 15 and a draw of 2500 the pause is 5 + 10 x 2500 / 10000 = 7.5 seconds; the
 * draw ends at 9999, so 15 itself is not reached.
 */
#pragma once
// Tables AnimationLists (keyed by the animation's name) and AnimChangeList (follow-up rules).

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/framework/dbc_enum.h"
#include "gamedata/items/ref_item_kinds.h"

namespace Quenmar::GameData {

// The numbers have holes and are no dense index: 0 to 121 are taken, then 200 to 204, 206 to 217
// and 1000 to 1009. A loop from 0 up to Max passes 1010 values, of which 149 have a member; for a
// hole such as 205 NameOf gives "Max". Nor do ranges group kinds: idle02 is 3 but idle03 is 90.
// The spelling, mixed case included, is the row key, so renaming a member without its row breaks
// GetData. Max is one past the last member and names no animation, so a member numbered 1010 or
// more has to move it.
#define QM_ENUM_Ref_AnimationLists(X) \
  X(stand01, 0)                       \
  X(stand02, 1)                       \
  X(idle01, 2)                        \
  X(idle02, 3)                        \
  X(walk01, 4)                        \
  X(walk02, 5)                        \
  X(walk03, 6)                        \
  X(sitchairstart01, 7)               \
  X(sitchairstand01, 8)               \
  X(sitchairstandidle01, 9)           \
  X(liebedstart01, 10)                \
  X(liebedstand01, 11)                \
  X(liebedstandidle01, 12)            \
  X(happy01, 13)                      \
  X(happy02, 14)                      \
  X(sad01, 15)                        \
  X(sad02, 16)                        \
  X(shy01, 17)                        \
  X(throw01, 18)                      \
  X(push01, 19)                       \
  X(pull01, 20)                       \
  X(talk01, 21)                       \
  X(Loading_Furniture01, 22)          \
  X(Loading_Furniture02, 23)          \
  X(change_cloth01, 24)               \
  X(change_hair01, 25)                \
  X(change_eye01, 26)                 \
  X(lookaround01, 27)                 \
  X(shake_tree, 28)                   \
  X(cut_tree, 29)                     \
  X(search_down, 30)                  \
  X(start_mine, 31)                   \
  X(start_fishing, 32)                \
  X(hi01, 33)                         \
  X(talk02, 34)                       \
  X(angry01, 35)                      \
  X(shock01, 36)                      \
  X(cry01, 37)                        \
  X(love01, 38)                       \
  X(spark01, 39)                      \
  X(realize01, 40)                    \
  X(stare01, 41)                      \
  X(farm_start01, 42)                 \
  X(farm_start02, 43)                 \
  X(farm_stand01, 44)                 \
  X(farm_stand02, 45)                 \
  X(farm_stand03, 46)                 \
  X(farm_idle01, 47)                  \
  X(farm_idle02, 48)                  \
  X(farm_idle03, 49)                  \
  X(farm_selecting01, 50)             \
  X(farm_selecting02, 51)             \
  X(farm_selecting03, 52)             \
  X(farm_walk01, 53)                  \
  X(craft_cook01, 54)                 \
  X(craft_cook02, 55)                 \
  X(craft_wood, 56)                   \
  X(craft_ceramic, 57)                \
  X(craft_leather, 58)                \
  X(craft_metal, 59)                  \
  X(craft_sewing, 60)                 \
  X(craft_alchemy, 61)                \
  X(so_state01_stand01, 62)           \
  X(so_state02_stand01, 63)           \
  X(so_state03_stand01, 64)           \
  X(farm_gathering, 65)               \
  X(so_state04_stand01, 66)           \
  X(touch_tree, 67)                   \
  X(eat01, 68)                        \
  X(zoneopen_field01, 69)             \
  X(zoneopen_room01, 70)              \
  X(farm_gathering02, 71)             \
  X(craft_wood_touch01, 72)           \
  X(craft_wood_touch02, 73)           \
  X(craft_cook01_touch01, 74)         \
  X(craft_cook01_touch02, 75)         \
  X(craft_cook02_touch01, 76)         \
  X(craft_cook02_touch02, 77)         \
  X(craft_ceramic_touch01, 78)        \
  X(craft_ceramic_touch02, 79)        \
  X(craft_leather_touch01, 80)        \
  X(craft_leather_touch02, 81)        \
  X(craft_metal_touch01, 82)          \
  X(craft_metal_touch02, 83)          \
  X(craft_sewing_touch01, 84)         \
  X(craft_sewing_touch02, 85)         \
  X(craft_alchemy_touch01, 86)        \
  X(craft_alchemy_touch02, 87)        \
  X(obj_stand01, 88)                  \
  X(obj_idle01, 89)                   \
  X(idle03, 90)                       \
  X(change_acc01, 91)                 \
  X(cheer, 92)                        \
  X(craft_square, 93)                 \
  X(craft_square_touch01, 94)         \
  X(craft_square_touch02, 95)         \
  X(sit_mat_start01, 96)              \
  X(sit_mat_stand01, 97)              \
  X(sit_mat_stand_idle01, 98)         \
  X(obj_stand02, 99)                  \
  X(obj_idle02, 100)                  \
  X(bathstart01, 101)                 \
  X(bathstand01, 102)                 \
  X(bathidle01, 103)                  \
  X(bathidle02, 104)                  \
  X(bathidle03, 105)                  \
  X(Pet_stand01, 106)                 \
  X(Pet_idle01, 107)                  \
  X(Pet_idle02, 108)                  \
  X(Pet_idle03, 109)                  \
  X(Pet_idle04, 110)                  \
  X(Pet_idle05, 111)                  \
  X(Pet_walk01, 112)                  \
  X(Pet_eating01, 113)                \
  X(Pet_happy01, 114)                 \
  X(Pet_angry01, 115)                 \
  X(Pet_tamingSpawn01, 116)           \
  X(Pet_tamingSpawn_Stand01, 117)     \
  X(Pet_tamingPoint01, 118)           \
  X(Pet_levelup01, 119)               \
  X(Pet_love01, 120)                  \
  X(Pet_sad01, 121)                   \
  X(hab_obj_start02, 200)             \
  X(hab_obj_stand02, 201)             \
  X(hab_obj_stand01, 202)             \
  X(hab_obj_end01, 203)               \
  X(hab_obj_idle01, 204)              \
  X(craft_starlight, 206)             \
  X(craft_starlight_touch01, 207)     \
  X(craft_starlight_touch02, 208)     \
  X(hab_obj_ing01, 209)               \
  X(hab_obj_idle02, 210)              \
  X(voy_obj_start02, 211)             \
  X(voy_obj_stand02, 212)             \
  X(voy_obj_stand01, 213)             \
  X(voy_obj_end01, 214)               \
  X(voy_obj_idle01, 215)              \
  X(voy_obj_ing01, 216)               \
  X(voy_obj_idle02, 217)              \
  X(OP01_Part01_01, 1000)             \
  X(OP01_Part01_01_AfterTouch, 1001)  \
  X(OP01_Part02_01, 1002)             \
  X(OP01_Part03_01, 1003)             \
  X(OP01_Part03_02, 1004)             \
  X(OP01_Part03_02_AfterTouch, 1005)  \
  X(OP01_Part04_01, 1006)             \
  X(OP01_Part04_01_AfterTouch, 1007)  \
  X(OP01_Part04_02, 1008)             \
  X(OP01_Part05_01, 1009)             \
  X(Max, 1010)

// Takes the same list as QM_DEFINE_ENUM in the .cpp, so a new member is added once, in the list
// above, and reaches both. The list has to stand before this line, because the macro expands it
// here.
QM_DECLARE_ENUM(Ref_AnimationLists, QM_ENUM_Ref_AnimationLists)

#define QM_DBC_COLUMNS_AnimationLists(C) \
  C(TEXT, AnimName, _)                   \
  C(BOOL, AnimLoopType, _)               \
  C(TEXT, DefaultNextAnim, _)            \
  C(INT, RndMinTime, _)                  \
  C(INT, RndMaxTime, _)                  \
  C(LIST_TEXT, RndAnimLists, _)          \
  C(TEXT, AnimDesc, _)                   \
  C(BOOL, IsTestData, _)                 \
  C(BOOL, IsUse, _)                      \
  C(BOOL, ExistFrontAnim, _)             \
  C(BOOL, ExistBackAnim, _)              \
  C(BOOL, UseAnimationSkin, _)           \
  C(TEXT, HairSkin, _)                   \
  C(TEXT, ClothesSkin, _)                \
  C(TEXT, AttachedSkin, _)               \
  C(LIST_ENUM, HideAccPartType, Ref_AccPartType)

QM_DBC_DECLARE_TABLE(AnimationLists, TEXT, QM_DBC_COLUMNS_AnimationLists, QM_DBC_NO_GETTERS);

// ACId is just the row key; the lookup goes by the pair BeforeAnimName and CurrentAnimName, which
// QmAnimFollowUps gathers into a map. The key does not stop two rows from sharing a pair, so table
// order matters: if an earlier row maps walk01, stand01 to idle01 and a later one maps the same
// pair to idle02, the answer is idle01. Names are compared as text, so spelling and case must
// match exactly.
#define QM_DBC_COLUMNS_AnimChangeList(C) \
  C(INT, ACId, _)                        \
  C(TEXT, BeforeAnimName, _)             \
  C(TEXT, CurrentAnimName, _)            \
  C(TEXT, NextAnimName, _)               \
  C(BOOL, IsTestData, _)

// The key type given here has to agree with the key column named in the .cpp: INT with ACId for
// this table, TEXT with AnimName for AnimationLists.
QM_DBC_DECLARE_TABLE(AnimChangeList, INT, QM_DBC_COLUMNS_AnimChangeList, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
