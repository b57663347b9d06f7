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

  void Add(std::string name, int64_t value) {
    byName.emplace(name, value);
    byValue.emplace(value, std::move(name));
  }
};

template <typename E>
const Tables& TablesOf() {
  static const Tables tables = [] {
    Tables t;
    for (const rt::EnumMember& m : rt::EnumInfoOf<E>().Members()) t.Add(m.name, m.value);
    return t;
  }();
  return tables;
}

template <>
const Tables& TablesOf<eBundleNameType>() {
  static const Tables tables = [] {
    Tables t;
    for (int i = 0; i < eBundleNameType_Count; ++i)
      t.Add(std::string(QmEnum::eBundleNameType_GetName(static_cast<eBundleNameType>(i))), i);
    return t;
  }();
  return tables;
}

template <typename E>
E ValueOf(std::string_view name, E fallback) {
  const Tables& t = TablesOf<E>();
  auto it = t.byName.find(std::string(name));
  return it == t.byName.end() ? fallback : static_cast<E>(it->second);
}

template <typename E>
std::optional<std::string> NameOf(E value) {
  const Tables& t = TablesOf<E>();
  auto it = t.byValue.find(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
  if (it == t.byValue.end()) return std::nullopt;
  return it->second;
}

}  // namespace

namespace QmEnum {

#define QM_ENUM_TABLE_(Enum, Fallback)                                                          \
  Enum Enum##_GetValue(std::string_view name) { return ValueOf<Enum>(name, Fallback); }         \
  std::optional<std::string> Enum##_GetName(Enum value) { return NameOf<Enum>(value); }

eBundleNameType eBundleNameType_GetValue(std::string_view name) {
  return ValueOf<eBundleNameType>(name, eBundleNameType::None);
}
QM_ENUM_TABLE_(eQmSortingLayer, eQmSortingLayer::Default)
QM_ENUM_TABLE_(eQmSceneType, eQmSceneType::None)
QM_ENUM_TABLE_(eQmUISound, eQmUISound::None)
QM_ENUM_TABLE_(eQmDebug, static_cast<eQmDebug>(0))
QM_ENUM_TABLE_(eNGUIRectKind, eNGUIRectKind::Max)
QM_ENUM_TABLE_(eQmUITweenButton, eQmUITweenButton::None)
QM_ENUM_TABLE_(eQmUITweenWidget, eQmUITweenWidget::None)
QM_ENUM_TABLE_(eQmUITweenSelf, eQmUITweenSelf::None)

using namespace Quenmar::GameData;
QM_ENUM_TABLE_(Ref_AnimationLists, Ref_AnimationLists::Max)
QM_ENUM_TABLE_(Ref_MessageBox, Ref_MessageBox::Max)
QM_ENUM_TABLE_(Ref_PushData, Ref_PushData::Max)
QM_ENUM_TABLE_(Ref_GameString, Ref_GameString::Max)
#undef QM_ENUM_TABLE_

}  // namespace QmEnum
