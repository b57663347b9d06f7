#pragma once
// Name <-> value tables of the enums the client addresses by name (bundle kinds, animations,
// sorting layers, depth-checker rectangle kinds, scene types, UI sounds, tween set names, message and game-string keys, push kinds, debug-log
// flags). Each enum's two tables are built once, on first use, and answer for the rest of the
// run. GetValue gives the enum's default for a name that is no member (letter case matters);
// GetName gives none for a value that is no member (a combination of flags is none).
// Thread-safe: the tables are built under the language's static initialisation.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/debug/qm_debug.h"
#include "foundation/debug/qm_layers.h"
#include "foundation/debug/qm_scene_hooks.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "gamedata/items/animation_tables.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_kinds.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui_base/shared/qm_ui_sound_manager.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

namespace QmEnum {

#define QM_ENUM_TABLE_(Enum)                                  \
  Enum Enum##_GetValue(std::string_view name);                \
  std::optional<std::string> Enum##_GetName(Enum value);

// eBundleNameType_GetName is the bundle-name table's own (foundation/util, the empty text for
// a value no member has).
eBundleNameType eBundleNameType_GetValue(std::string_view name);
QM_ENUM_TABLE_(eQmSortingLayer)
QM_ENUM_TABLE_(eQmSceneType)
QM_ENUM_TABLE_(eQmUISound)
QM_ENUM_TABLE_(eQmDebug)
QM_ENUM_TABLE_(eNGUIRectKind)
QM_ENUM_TABLE_(eQmUITweenButton)
QM_ENUM_TABLE_(eQmUITweenWidget)
QM_ENUM_TABLE_(eQmUITweenSelf)
#undef QM_ENUM_TABLE_

#define QM_ENUM_TABLE_(Enum)                                                 \
  Quenmar::GameData::Enum Enum##_GetValue(std::string_view name);            \
  std::optional<std::string> Enum##_GetName(Quenmar::GameData::Enum value);

QM_ENUM_TABLE_(Ref_AnimationLists)
QM_ENUM_TABLE_(Ref_MessageBox)
QM_ENUM_TABLE_(Ref_PushData)
QM_ENUM_TABLE_(Ref_GameString)
#undef QM_ENUM_TABLE_

}  // namespace QmEnum
