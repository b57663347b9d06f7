/*
 * Names the choices a tutorial step can carry, plus a colour record. Each set is written once as a
 * QM_ENUM_ list of name and number pairs and then handed to RT_ENUM with int32_t as its type, so a
 * name and its number stand in a single place. The numbers are the contract with the scripts:
 * lines may be reordered freely, but a renumbered or reused value changes what existing scripts
 * mean.
 */
#pragma once
// The enumerations the step scripts carry (as their integer values).

#include <cstdint>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"

// 0 is None here, as in TChechResType and TCheckConditionType, so a value left at zero reads as no
// choice made.
#define QM_ENUM_TUIType(X) X(None, 0) X(UIMODE, 1) X(UIWINDOW, 2)
RT_ENUM(TUIType, int32_t, QM_ENUM_TUIType);
#define QM_ENUM_TChechResType(X) \
  X(None, 0) X(BUY_ITEM, 1) X(EDIT_COMPLETE, 2) X(REWARD_ITEM, 3) X(CRAFT_COMPLETE, 4) X(SELL_ITEM, 5)
RT_ENUM(TChechResType, int32_t, QM_ENUM_TChechResType);
// 0 is a real choice here, so a value left at zero reads as WITH_ITEM_SPRITE. The drag position,
// target, move, spawn and fade lists work the same way.
#define QM_ENUM_TDragGuideUIType(X) X(WITH_ITEM_SPRITE, 0) X(ONLY_FINGER, 1)
RT_ENUM(TDragGuideUIType, int32_t, QM_ENUM_TDragGuideUIType);
#define QM_ENUM_TDragPostionType(X) X(Coord, 0) X(Position, 1) X(ItemId, 2) X(UIButtonName, 3) X(UISpriteName, 4)
RT_ENUM(TDragPostionType, int32_t, QM_ENUM_TDragPostionType);
// This list starts at 1 and has no None, so a value of 0 matches none of its names and code that
// switches on it has to allow for that.
#define QM_ENUM_TFollowTargetType(X) X(AVARTAR, 1) X(NPC, 2) X(FIELD_OBJECT, 3) X(OBEJCT_NAME, 4) X(MOVE_TILE_COORD, 5)
RT_ENUM(TFollowTargetType, int32_t, QM_ENUM_TFollowTargetType);
#define QM_ENUM_TTargetType(X) X(MY_CHAR, 0) X(NPC, 1)
RT_ENUM(TTargetType, int32_t, QM_ENUM_TTargetType);
#define QM_ENUM_TMoveType(X) X(TO_COORD, 0) X(TO_OBJECT, 1)
RT_ENUM(TMoveType, int32_t, QM_ENUM_TMoveType);
#define QM_ENUM_TSpawnType(X) X(SPAWN, 0) X(DESPAWN, 1)
RT_ENUM(TSpawnType, int32_t, QM_ENUM_TSpawnType);
#define QM_ENUM_TFadeType(X) X(FADE_IN, 0) X(FADE_OUT, 1)
RT_ENUM(TFadeType, int32_t, QM_ENUM_TFadeType);
#define QM_ENUM_TCheckConditionType(X) X(None, 0) X(CHECK_FIELD, 1) X(CHECK_INVENTORY, 2)
RT_ENUM(TCheckConditionType, int32_t, QM_ENUM_TCheckConditionType);

// A colour as the scripts write it (red, green, blue, alpha from 0 to 1).
struct TutorialColor {
  // The defaults give opaque black: an object with only r set to 1 is solid red, because alpha
  // already starts at 1.
  RT_DESCRIBED(TutorialColor);
  float r = 0, g = 0, b = 0, a = 1;
};
