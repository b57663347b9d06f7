/*
 * Defines the bundle kinds once, as a list macro that takes another macro and applies it to each
 * name and value. The enum here and the name table behind the two lookups both expand that list,
 * so a kind is added or renamed in one place.
 */
#pragma once
// The bundle kinds: a member's name is its bundle's name. None means no bundle (a built-in
// resource).

#include <optional>
#include <string_view>

// Values must run from 0 without gaps, in list order, because the name table is indexed by value.
// The spelling of a member is also the text that parsing accepts.
#define QM_ENUM_eBundleNameType(X)                                                         \
  X(None, 0) X(UI, 1) X(Field, 2) X(Character, 3) X(furnitures, 4) X(FarmingObjs, 5)       \
  X(Etc, 6) X(Sound, 7) X(Sprites_nonAtlas, 8) X(effect, 9) X(AudioClip, 10) X(BGM, 11)    \
  X(Singleton_GameData, 12) X(Singleton_PrefabPool, 13) X(Singleton_SoundMgr, 14)          \
  X(Singleton_UIAtlas, 15) X(Singleton_UISound, 16) X(Singleton_UITweenAnim, 17)           \
  X(Singleton_Collection, 18) X(Singleton_Prologue, 19) X(Singleton_EffectPool, 20)        \
  X(Singleton_AvatarVisit, 21) X(Singleton_NPCManager, 22) X(Singleton_TutorialManager, 23) \
  X(Singleton_RoomBGCamera, 24) X(Shader, 25) X(sp_furniture, 26) X(sp_npc, 27)            \
  X(sp_objs, 28) X(sp_girl01, 29) X(sp_boy01, 30) X(sp_ui, 31) X(sp_Opening, 32)           \
  X(sp_room, 33) X(sp_com01, 34) X(sp_Pet, 35) X(raw_com01, 36) X(raw_girl01, 37)          \
  X(raw_boy01, 38) X(raw_objs, 39) X(raw_npc, 40) X(raw_funiture, 41) X(raw_roomskin, 42)  \
  X(raw_room02, 43) X(raw_Pet, 44) X(raw_square01, 45) X(raw_icon, 46) X(raw_Atlas, 47)    \
  X(font, 48) X(skins_girl01_front, 49) X(skins_girl01_back, 50) X(skins_boy01_front, 51)  \
  X(skins_boy01_back, 52)

#define QM_ENUM_eBundleNameType_MEMBER_(member, value) member = value,
enum class eBundleNameType : int { QM_ENUM_eBundleNameType(QM_ENUM_eBundleNameType_MEMBER_) };
#undef QM_ENUM_eBundleNameType_MEMBER_

// Raise this with each new member: after adding one with value 53 it must be 54, or the
// static_assert beside the name table stops the build.
inline constexpr int eBundleNameType_Count = 53;

namespace QmEnum {
// The member's name; the empty text for a value no member has.
std::string_view eBundleNameType_GetName(eBundleNameType kind);
std::optional<eBundleNameType> eBundleNameType_Parse(std::string_view name);
}  // namespace QmEnum
