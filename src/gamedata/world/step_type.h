/*
 * Describes how each kind of quest step is shown and where it can lead the player. QuestStepTable
 * rows carry a StepType code from Ref_StepType, and the same enumeration types the key here, so a
 * step's code finds its row.
 */
#pragma once
// Table StepType: per step kind: icon, shortcut, where-to-get places and the kind of its Value1.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

// StepValue1Type and CheckType are plain INT columns, so nothing in this list ties StepValue1Type
// to Type_QuestStepValue1Type.
#define QM_DBC_COLUMNS_StepType(C)          \
  C(INT, StepType, _)                       \
  C(INT, StepTypeIconType, _)               \
  C(ENUM, AtlasType, Type_AtlasType)        \
  C(TEXT, StepTypeIcon, _)                  \
  C(BOOL, IsGuest, _)                       \
  C(ENUM, ShortcutType, Type_ShortcutType)  \
  C(BOOL, ToInven, _)                       \
  C(BOOL, ToInvenParent, _)                 \
  C(BOOL, ToFarming, _)                     \
  C(BOOL, ToCrafting, _)                    \
  C(BOOL, ToShop, _)                        \
  C(BOOL, ToNpcShop, _)                     \
  C(BOOL, ToCashShop, _)                    \
  C(BOOL, ToMarket, _)                      \
  C(BOOL, ToRequestBoard, _)                \
  C(BOOL, ToField, _)                       \
  C(BOOL, ToDressroom, _)                   \
  C(BOOL, ToLuckyBox, _)                    \
  C(ENUM, UILink, Ref_UiLinkType)           \
  C(INT, CheckType, _)                      \
  C(BOOL, BookUseValue, _)                  \
  C(INT, StepValue1Type, _)                 \
  C(BOOL, IsTestData, _)

// The key is typed through REF although the column itself is INT. With no LOC column in the list,
// there are no getters to pass.
QM_DBC_DECLARE_TABLE(StepType, REF(Ref_StepType), QM_DBC_COLUMNS_StepType, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
