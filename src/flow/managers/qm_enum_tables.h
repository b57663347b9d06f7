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

// eBundleNameType_GetName is the bundle-name table's own (foundation/util, the empty text for
// a value no member has).
eBundleNameType eBundleNameType_GetValue(std::string_view name);

eQmSortingLayer eQmSortingLayer_GetValue(std::string_view name);
std::optional<std::string> eQmSortingLayer_GetName(eQmSortingLayer value);
eQmSceneType eQmSceneType_GetValue(std::string_view name);
std::optional<std::string> eQmSceneType_GetName(eQmSceneType value);
eQmUISound eQmUISound_GetValue(std::string_view name);
std::optional<std::string> eQmUISound_GetName(eQmUISound value);
eQmDebug eQmDebug_GetValue(std::string_view name);
std::optional<std::string> eQmDebug_GetName(eQmDebug value);
eNGUIRectKind eNGUIRectKind_GetValue(std::string_view name);
std::optional<std::string> eNGUIRectKind_GetName(eNGUIRectKind value);
eQmUITweenButton eQmUITweenButton_GetValue(std::string_view name);
std::optional<std::string> eQmUITweenButton_GetName(eQmUITweenButton value);
eQmUITweenWidget eQmUITweenWidget_GetValue(std::string_view name);
std::optional<std::string> eQmUITweenWidget_GetName(eQmUITweenWidget value);
eQmUITweenSelf eQmUITweenSelf_GetValue(std::string_view name);
std::optional<std::string> eQmUITweenSelf_GetName(eQmUITweenSelf value);

Quenmar::GameData::Ref_AnimationLists Ref_AnimationLists_GetValue(std::string_view name);
std::optional<std::string> Ref_AnimationLists_GetName(Quenmar::GameData::Ref_AnimationLists value);
Quenmar::GameData::Ref_MessageBox Ref_MessageBox_GetValue(std::string_view name);
std::optional<std::string> Ref_MessageBox_GetName(Quenmar::GameData::Ref_MessageBox value);
Quenmar::GameData::Ref_PushData Ref_PushData_GetValue(std::string_view name);
std::optional<std::string> Ref_PushData_GetName(Quenmar::GameData::Ref_PushData value);
Quenmar::GameData::Ref_GameString Ref_GameString_GetValue(std::string_view name);
std::optional<std::string> Ref_GameString_GetName(Quenmar::GameData::Ref_GameString value);

}  // namespace QmEnum
