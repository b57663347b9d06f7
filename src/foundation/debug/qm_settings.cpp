/*
 * Keeps the editor settings in PlayerPrefs under fixed keys, and fills the records that describe a
 * condition on a field and its pop-up. The two log masks and the limit option share a cache: the
 * first read fills a slot, later reads skip the preferences, and a setter updates both. The other
 * stored settings go to the preferences on each call. The QmDisplayAttribute constructors expand
 * from macros with one pattern: store the kind and compared value, apply the pop-up arguments,
 * then check the operator or kind where the form restricts it.
 */
#include "foundation/debug/qm_settings.h"

#include <optional>

#include "runtime/base/format.h"
#include "runtime/engine/log.h"
#include "runtime/engine/preferences.h"
#include "assets/qm_reset_stage.h"

RT_FLAGS_ENUM_NAMES(eQmUILimitOption, QM_UI_LIMIT_OPTION_MEMBERS)
RT_ENUM_NAMES(eAssetBuldleLoadType, QM_ASSET_BUNDLE_LOAD_TYPE_MEMBERS)
RT_ENUM_NAMES(eQmMemory, QM_MEMORY_MEMBERS)
RT_ENUM_NAMES(eQmEditorPopup, QM_EDITOR_POPUP_MEMBERS)
RT_ENUM_NAMES(QmDisplayAttribute::eValueKind, QM_DISPLAY_VALUE_KIND_MEMBERS)
RT_ENUM_NAMES(QmDisplayAttribute::eOperatorKind, QM_DISPLAY_OPERATOR_KIND_MEMBERS)

namespace {

constexpr const char* kLanguageKey = "QmMenuLanguage.editorLanguageDefine_Jpn";
constexpr const char* kBaseMaskKey = "QmSettings.editorLog_BaseDrawMask";
constexpr const char* kForceMaskKey = "QmSettings.editorLog_ForceDrawMask";
// The prefix here is "QmSetting", unlike the two mask keys above. Saved values are found by exact
// spelling, so a changed key reads as absent and gives the default.
constexpr const char* kLimitOptionKey = "QmSetting.editor_UI_LimitOption";
constexpr const char* kLoadTypeKey = "EditAssetBundleLoadType";
constexpr const char* kMemoryKey = "EditorMemoryKind";
constexpr const char* kCdnKey = "EditAssetBundleCDNAddr";
constexpr const char* kVersionFileKey = "EditVersionFileName";
constexpr const char* kDefaultCdn = "https://localhost/cdn/";

// An empty slot means "not read yet", which must stay distinct from a stored 0, a valid value for
// all three settings.
struct Cache {
  std::optional<int> baseMask, forceMask, limitOption;
  std::string defaultCdn = kDefaultCdn;
};

// The function-local static is built on the first call, so settings can be read during static
// initialization of another source file.
Cache& State() {
  static Cache cache;
  return cache;
}

// The preferences hold ints; the masks keep their low 32 bits, as they were stored.
int CachedInt(std::optional<int>& slot, const char* key, int defaultValue) {
  // A default returned for an absent key is cached too. A later change made directly through
  // PlayerPrefs is therefore not seen until Reset; writes must go through WriteCached to keep slot
  // and preference equal.
  if (!slot) slot = rt::PlayerPrefs::GetInt(key, defaultValue);
  return *slot;
}

void WriteCached(std::optional<int>& slot, const char* key, int value) {
  slot = value;
  rt::PlayerPrefs::SetInt(key, value);
}

}  // namespace

// An absent key gives 2, Japanese. The value has no cache slot, so Reset does not touch it.
int QmSettings::editorLanguageDefine() { return rt::PlayerPrefs::GetInt(kLanguageKey, 2); }
void QmSettings::SeteditorLanguageDefine(int value) { rt::PlayerPrefs::SetInt(kLanguageKey, value); }

eQmDebug QmSettings::editorLog_BaseDrawMask() {
  // Going through uint32_t prevents sign extension. A mask with only bit 31 set is held as the int
  // -2147483648; widened directly to 64 bits it would gain all the upper bits, while this way it
  // comes back as 0x80000000.
  return static_cast<eQmDebug>(
      static_cast<uint32_t>(CachedInt(State().baseMask, kBaseMaskKey, 0)));
}
void QmSettings::SeteditorLog_BaseDrawMask(eQmDebug value) {
  // The slot receives the same narrowed int as the preferences, so a read right after the write
  // matches one after a restart. For example, 0x100000001 reads back as 1 in both cases.
  WriteCached(State().baseMask, kBaseMaskKey, static_cast<int>(static_cast<uint64_t>(value)));
}
eQmDebug QmSettings::editorLog_ForceDrawMask() {
  // This default applies to an absent key alone. A stored 0 is kept as 0 and does not bring Error
  // and Critical back.
  const int defaultMask = static_cast<int>(static_cast<uint64_t>(eQmDebug::Error | eQmDebug::Critical));
  return static_cast<eQmDebug>(
      static_cast<uint32_t>(CachedInt(State().forceMask, kForceMaskKey, defaultMask)));
}
void QmSettings::SeteditorLog_ForceDrawMask(eQmDebug value) {
  WriteCached(State().forceMask, kForceMaskKey, static_cast<int>(static_cast<uint64_t>(value)));
}
// The default 0 is no named member: it means that no limit flag is set.
eQmUILimitOption QmSettings::editor_UI_LimitOption() {
  return static_cast<eQmUILimitOption>(CachedInt(State().limitOption, kLimitOptionKey, 0));
}
void QmSettings::Seteditor_UI_LimitOption(eQmUILimitOption value) {
  WriteCached(State().limitOption, kLimitOptionKey, static_cast<int>(value));
}
// The member's number is what gets stored, so renumbering the enum would change the meaning of
// preferences already saved.
eAssetBuldleLoadType QmSettings::EditAssetBundleLoadType() {
  return static_cast<eAssetBuldleLoadType>(
      rt::PlayerPrefs::GetInt(kLoadTypeKey, static_cast<int>(eAssetBuldleLoadType::Resources_Prefab)));
}
void QmSettings::SetEditAssetBundleLoadType(eAssetBuldleLoadType value) {
  rt::PlayerPrefs::SetInt(kLoadTypeKey, static_cast<int>(value));
}
eQmMemory QmSettings::EditorMemoryKind() {
  // An absent key reads as Low, not as None; None comes back only when its 0 was stored.
  return static_cast<eQmMemory>(rt::PlayerPrefs::GetInt(kMemoryKey, static_cast<int>(eQmMemory::Low)));
}
void QmSettings::SetEditorMemoryKind(eQmMemory value) {
  rt::PlayerPrefs::SetInt(kMemoryKey, static_cast<int>(value));
}
std::string QmSettings::EditAssetBundleCDNAddr() {
  // The fallback comes from the cache state, not from the constant, so an address given to
  // SetDefaultCDNAddr takes effect at once while the key is absent.
  return rt::PlayerPrefs::GetString(kCdnKey, State().defaultCdn);
}
void QmSettings::SetEditAssetBundleCDNAddr(std::string_view value) {
  std::string stored(value);
  // The empty test must come first, because back() on an empty string is undefined. "host/cdn" is
  // stored as "host/cdn/", an address already ending in a slash is unchanged, and an empty one
  // becomes "/".
  if (stored.empty() || stored.back() != '/') stored += '/';
  rt::PlayerPrefs::SetString(kCdnKey, stored);
}
std::string QmSettings::EditVersionFileName() {
  return rt::PlayerPrefs::GetString(kVersionFileKey, "android.1.27.0");
}
void QmSettings::SetEditVersionFileName(std::string_view value) {
  rt::PlayerPrefs::SetString(kVersionFileKey, value);
}
std::string QmSettings::DefaultCDNAddr() { return State().defaultCdn; }
// The default is kept exactly as given. The slash is added only in SetEditAssetBundleCDNAddr, so
// callers include it here themselves.
void QmSettings::SetDefaultCDNAddr(std::string value) { State().defaultCdn = std::move(value); }
// Assigning a fresh Cache empties the three slots and restores kDefaultCdn. Stored preferences are
// left alone, and the next read picks them up again.
void QmSettings::Reset() { State() = Cache{}; }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmSettings::Reset", &QmSettings::Reset)

// ---- QmDisplayAttribute ----

QmDisplayAttribute::QmDisplayAttribute(std::string propertyName)
    : CheckPropertyName(std::move(propertyName)) {}

// Both Apply overloads write MyAllowInvalidValue, the one field the two pop-up variants share. A
// constructor calls at most one of them, so neither overwrites the other.
void QmDisplayAttribute::Apply(const EnumToString& popup) {
  MyEnumToStringType = popup.type;
  MyAllowInvalidValue = popup.allowInvalid;
  MyEnumToStringDefaultValue = popup.defaultValue;
  MyEnumToStringIgnores = popup.ignores;
}

// The reload flag is false on an attribute without an id pop-up, but a GameDataID left at its
// defaults turns it on here.
void QmDisplayAttribute::Apply(const GameDataID& popup) {
  MyGameDataIDPopupKind = popup.kind;
  MyAllowInvalidValue = popup.allowInvalid;
  MyGameDataIDDrawReloadButton = popup.drawReloadButton;
}

// Only warns: the rejected operator stays in CheckOperatorKind. It must run after the kind and
// operator are assigned, since it tests and prints them; a Bool with Less logs "Bool does not
// allow Less".
void QmDisplayAttribute::CheckEqualityOnly() {
  if (CheckOperatorKind == eOperatorKind::Equal || CheckOperatorKind == eOperatorKind::NotEqual)
    return;
  rt::Debug::LogWarning(rt::Format("QmDisplayAttribute Error! < {0} does not allow {1} >",
                                   {rt::EnumToString(CheckValueKind),
                                    rt::EnumToString(CheckOperatorKind)}));
}

void QmDisplayAttribute::CheckEnumKind() {
  if (CheckValueKind == eValueKind::Enum || CheckValueKind == eValueKind::EnumOr ||
      CheckValueKind == eValueKind::EnumAnd)
    return;
  rt::Debug::LogWarning(rt::Format("QmDisplayAttribute Error! < {0} is not an enum kind >",
                                   {rt::EnumToString(CheckValueKind)}));
  // Replaced after the warning, so that the message still names the rejected kind. The type,
  // values and pop-up data stay filled in, so readers must look at the kind first.
  CheckValueKind = eValueKind::UnDefined;
}

// The macro body uses the constructor's parameters by name, so each constructor must call them
// propertyName, value and op. A delegating constructor may have no other member initializers,
// which is why the fields are assigned in the body. The argument is the optional Apply call; left
// empty, it leaves a harmless lone semicolon.
#define QM_BOOL_FORM(...)                     \
  : QmDisplayAttribute(std::move(propertyName)) { \
    CheckValueKind = eValueKind::Bool;          \
    CheckBoolValue = value;                     \
    CheckOperatorKind = op;                     \
    __VA_ARGS__;                                \
    CheckEqualityOnly();                        \
  }
// With no Apply call, the pop-up fields keep their header defaults: kind None, no enum type, and
// invalid values allowed.
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, bool value, eOperatorKind op)
    QM_BOOL_FORM()
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, bool value, eOperatorKind op,
                                       EnumToString popup) QM_BOOL_FORM(Apply(popup))
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, bool value, eOperatorKind op,
                                       GameDataID popup) QM_BOOL_FORM(Apply(popup))
#undef QM_BOOL_FORM

#define QM_NUMBER_FORM(kind, field, ...)          \
  : QmDisplayAttribute(std::move(propertyName)) { \
    CheckValueKind = eValueKind::kind;            \
    field = value;                                \
    CheckOperatorKind = op;                       \
    __VA_ARGS__;                                  \
  }
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, int value, eOperatorKind op)
    QM_NUMBER_FORM(Int, CheckIntValue)
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, int value, eOperatorKind op,
                                       EnumToString popup)
    QM_NUMBER_FORM(Int, CheckIntValue, Apply(popup))
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, int value, eOperatorKind op,
                                       GameDataID popup)
    QM_NUMBER_FORM(Int, CheckIntValue, Apply(popup))
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, float value, eOperatorKind op)
    QM_NUMBER_FORM(Float, CheckFloatValue)
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, float value, eOperatorKind op,
                                       EnumToString popup)
    QM_NUMBER_FORM(Float, CheckFloatValue, Apply(popup))
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, float value, eOperatorKind op,
                                       GameDataID popup)
    QM_NUMBER_FORM(Float, CheckFloatValue, Apply(popup))
#undef QM_NUMBER_FORM

#define QM_STRING_FORM(...)                       \
  : QmDisplayAttribute(std::move(propertyName)) { \
    CheckValueKind = eValueKind::String;          \
    CheckStringValue = std::move(value);          \
    CheckOperatorKind = op;                       \
    __VA_ARGS__;                                  \
    CheckEqualityOnly();                          \
  }
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, std::string value,
                                       eOperatorKind op) QM_STRING_FORM()
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, std::string value,
                                       eOperatorKind op, EnumToString popup)
    QM_STRING_FORM(Apply(popup))
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, std::string value,
                                       eOperatorKind op, GameDataID popup)
    QM_STRING_FORM(Apply(popup))
#undef QM_STRING_FORM

#define QM_COMPONENT_FORM(...)                    \
  : QmDisplayAttribute(std::move(propertyName)) { \
    CheckValueKind = eValueKind::Component;       \
    CheckSystemType = std::move(componentType);   \
    CheckBoolValue = hasComponent;                \
    __VA_ARGS__;                                  \
  }
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, QmAttributeType componentType,
                                       bool hasComponent) QM_COMPONENT_FORM()
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, QmAttributeType componentType,
                                       bool hasComponent, EnumToString popup)
    QM_COMPONENT_FORM(Apply(popup))
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, QmAttributeType componentType,
                                       bool hasComponent, GameDataID popup)
    QM_COMPONENT_FORM(Apply(popup))
#undef QM_COMPONENT_FORM

#define QM_ENUM_FORM(...)                         \
  : QmDisplayAttribute(std::move(propertyName)) { \
    CheckSystemType = std::move(enumType);        \
    CheckValueKind = kind;                        \
    CheckBoolValue = drawWhenMatched;             \
    CheckEnumValues = std::move(values);          \
    __VA_ARGS__;                                  \
    CheckEnumKind();                              \
  }
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, QmAttributeType enumType,
                                       eValueKind kind, bool drawWhenMatched,
                                       std::vector<int> values) QM_ENUM_FORM()
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, QmAttributeType enumType,
                                       eValueKind kind, bool drawWhenMatched,
                                       QmAttributeType popupEnum, bool allowInvalid,
                                       int defaultValue, int ignore, std::vector<int> values)
    QM_ENUM_FORM(Apply(EnumToString{std::move(popupEnum), allowInvalid, defaultValue, {ignore}}))
QmDisplayAttribute::QmDisplayAttribute(std::string propertyName, QmAttributeType enumType,
                                       eValueKind kind, bool drawWhenMatched,
                                       eQmEditorPopup popupKind, bool allowInvalid,
                                       bool drawReloadButton, std::vector<int> values)
    QM_ENUM_FORM(Apply(GameDataID{popupKind, allowInvalid, drawReloadButton}))
#undef QM_ENUM_FORM

QmEnumStringAttribute::QmEnumStringAttribute(QmAttributeType propType, bool allowInvalidValue,
                                             int validDefaultValue, std::string filterKeyName,
                                             std::vector<int> ignoreValues)
    : propType(std::move(propType)),
      ignoreValues(std::move(ignoreValues)),
      AllowInvalidValue(allowInvalidValue),
      ValidDefaultValue(validDefaultValue),
      FilterKeyName(std::move(filterKeyName)) {}

// In the initializer popupKind(popupKind) the outer name is the member and the inner one the
// parameter. The members have no defaults of their own, so this list has to set all three.
QmGameDataIDAttribute::QmGameDataIDAttribute(eQmEditorPopup popupKind, bool allowInvalidValue,
                                             bool drawReloadButton)
    : popupKind(popupKind), AllowInvalidValue(allowInvalidValue), DrawReloadButton(drawReloadButton) {}
