/*
 * Looks up enum members by name and names by value through two tables per enum. ValueOf and NameOf
 * hold the lookup logic, TablesOf builds and keeps the tables, and the public functions only pick
 * the enum and its fallback. Most enums list their members through the runtime's enum description;
 * the bundle kinds have a specialisation that walks their own name table instead. After they are
 * built the tables are only read.
 */
#include "flow/managers/qm_enum_tables.h"

#include <cstdint>
#include <map>
#include <unordered_map>

#include "runtime/base/enum_names.h"

namespace {

// One enum's two tables, filled once from its member list (ascending by value).
struct Tables {
  std::unordered_map<std::string, int64_t> byName;
  std::map<int64_t, std::string> byValue;

  // emplace keeps the first entry. If A and B both have the value 1, either name gives 1, but 1
  // gives back the name added first, A.
  void Add(std::string name, int64_t value) {
    byName.emplace(name, value);
    byValue.emplace(value, std::move(name));
  }
};

template <typename E>
const Tables& TablesOf() {
  // Each enum type gets its own static, filled by the lambda on the first call; the reference
  // handed out stays valid while callers use it.
  static const Tables tables = [] {
    Tables t;
    for (const rt::EnumMember& m : rt::EnumInfoOf<E>().Members()) t.Add(m.name, m.value);
    return t;
  }();
  return tables;
}

// This must stand before the first use of TablesOf for the bundle kinds, as C++ does not allow a
// specialisation after the general template has been instantiated for that type.
template <>
const Tables& TablesOf<eBundleNameType>() {
  static const Tables tables = [] {
    Tables t;
    // Relies on the members running from 0 to eBundleNameType_Count - 1 without gaps.
    for (int i = 0; i < eBundleNameType_Count; ++i)
      t.Add(std::string(QmEnum::eBundleNameType_GetName(static_cast<eBundleNameType>(i))), i);
    return t;
  }();
  return tables;
}

// An unknown name and the fallback member's own name give the same result, so a caller cannot tell
// them apart here.
template <typename E>
E ValueOf(std::string_view name, E fallback) {
  const Tables& t = TablesOf<E>();
  // The map is keyed by std::string and has no lookup by view, hence the copy.
  auto it = t.byName.find(std::string(name));
  return it == t.byName.end() ? fallback : static_cast<E>(it->second);
}

template <typename E>
std::optional<std::string> NameOf(E value) {
  const Tables& t = TablesOf<E>();
  // The value is widened to int64_t, the key type that both ways of filling the tables use.
  auto it = t.byValue.find(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
  if (it == t.byValue.end()) return std::nullopt;
  return it->second;
}

}  // namespace

namespace QmEnum {

using namespace Quenmar::GameData;

eBundleNameType eBundleNameType_GetValue(std::string_view name) {
  return ValueOf<eBundleNameType>(name, eBundleNameType::None);
}

eQmSortingLayer eQmSortingLayer_GetValue(std::string_view name) {
  return ValueOf<eQmSortingLayer>(name, eQmSortingLayer::Default);
}
std::optional<std::string> eQmSortingLayer_GetName(eQmSortingLayer value) { return NameOf<eQmSortingLayer>(value); }

eQmSceneType eQmSceneType_GetValue(std::string_view name) { return ValueOf<eQmSceneType>(name, eQmSceneType::None); }
std::optional<std::string> eQmSceneType_GetName(eQmSceneType value) { return NameOf<eQmSceneType>(value); }

eQmUISound eQmUISound_GetValue(std::string_view name) { return ValueOf<eQmUISound>(name, eQmUISound::None); }
std::optional<std::string> eQmUISound_GetName(eQmUISound value) { return NameOf<eQmUISound>(value); }

// The fallback is zero, which adds no bit when a caller combines the results into a mask, as the
// debug-log option loader does.
eQmDebug eQmDebug_GetValue(std::string_view name) { return ValueOf<eQmDebug>(name, static_cast<eQmDebug>(0)); }
std::optional<std::string> eQmDebug_GetName(eQmDebug value) { return NameOf<eQmDebug>(value); }

// Max is the answer for an unknown name here, so callers should test for it before using the
// result as a real kind.
eNGUIRectKind eNGUIRectKind_GetValue(std::string_view name) {
  return ValueOf<eNGUIRectKind>(name, eNGUIRectKind::Max);
}
std::optional<std::string> eNGUIRectKind_GetName(eNGUIRectKind value) { return NameOf<eNGUIRectKind>(value); }

eQmUITweenButton eQmUITweenButton_GetValue(std::string_view name) {
  return ValueOf<eQmUITweenButton>(name, eQmUITweenButton::None);
}
std::optional<std::string> eQmUITweenButton_GetName(eQmUITweenButton value) {
  return NameOf<eQmUITweenButton>(value);
}

eQmUITweenWidget eQmUITweenWidget_GetValue(std::string_view name) {
  return ValueOf<eQmUITweenWidget>(name, eQmUITweenWidget::None);
}
std::optional<std::string> eQmUITweenWidget_GetName(eQmUITweenWidget value) {
  return NameOf<eQmUITweenWidget>(value);
}

eQmUITweenSelf eQmUITweenSelf_GetValue(std::string_view name) {
  return ValueOf<eQmUITweenSelf>(name, eQmUITweenSelf::None);
}
std::optional<std::string> eQmUITweenSelf_GetName(eQmUITweenSelf value) { return NameOf<eQmUITweenSelf>(value); }

Ref_AnimationLists Ref_AnimationLists_GetValue(std::string_view name) {
  return ValueOf<Ref_AnimationLists>(name, Ref_AnimationLists::Max);
}
std::optional<std::string> Ref_AnimationLists_GetName(Ref_AnimationLists value) {
  return NameOf<Ref_AnimationLists>(value);
}

Ref_MessageBox Ref_MessageBox_GetValue(std::string_view name) {
  return ValueOf<Ref_MessageBox>(name, Ref_MessageBox::Max);
}
std::optional<std::string> Ref_MessageBox_GetName(Ref_MessageBox value) { return NameOf<Ref_MessageBox>(value); }

Ref_PushData Ref_PushData_GetValue(std::string_view name) { return ValueOf<Ref_PushData>(name, Ref_PushData::Max); }
std::optional<std::string> Ref_PushData_GetName(Ref_PushData value) { return NameOf<Ref_PushData>(value); }

Ref_GameString Ref_GameString_GetValue(std::string_view name) {
  return ValueOf<Ref_GameString>(name, Ref_GameString::Max);
}
std::optional<std::string> Ref_GameString_GetName(Ref_GameString value) { return NameOf<Ref_GameString>(value); }

}  // namespace QmEnum
