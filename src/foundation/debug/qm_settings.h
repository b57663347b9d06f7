#pragma once
// Editor-side settings kept in the key-value preferences, and the inspector attributes that
// annotate component fields. The running client reads neither; the keys and meanings stay fixed
// because content relies on them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/qm_asset_bundle_load_type.h"
#include "foundation/debug/qm_debug.h"
#include "runtime/base/enum_names.h"

#define QM_UI_LIMIT_OPTION_MEMBERS(X)                                                        \
  X(IOS, 1) X(AOS, 2) X(Local, 4) X(Dev, 8) X(Alpha, 16) X(QA, 32) X(Beta, 64) X(Live, 128) \
      X(LoginDevice, 256) X(LoginTollo, 512)
RT_ENUM(eQmUILimitOption, int32_t, QM_UI_LIMIT_OPTION_MEMBERS);


#define QM_MEMORY_MEMBERS(X) X(None, 0) X(Low, 1) X(Mid, 2) X(High, 3)
RT_ENUM(eQmMemory, int32_t, QM_MEMORY_MEMBERS);

class QmSettings {
 public:
  // 0 Korean, 1 English, 2 Japanese.
  static int editorLanguageDefine();
  static void SeteditorLanguageDefine(int value);
  static eQmDebug editorLog_BaseDrawMask();
  static void SeteditorLog_BaseDrawMask(eQmDebug value);
  static eQmDebug editorLog_ForceDrawMask();
  static void SeteditorLog_ForceDrawMask(eQmDebug value);
  static eQmUILimitOption editor_UI_LimitOption();
  static void Seteditor_UI_LimitOption(eQmUILimitOption value);
  static eAssetBuldleLoadType EditAssetBundleLoadType();
  static void SetEditAssetBundleLoadType(eAssetBuldleLoadType value);
  static eQmMemory EditorMemoryKind();
  static void SetEditorMemoryKind(eQmMemory value);
  // Written with a trailing "/".
  static std::string EditAssetBundleCDNAddr();
  static void SetEditAssetBundleCDNAddr(std::string_view value);
  static std::string EditVersionFileName();
  static void SetEditVersionFileName(std::string_view value);

  // The address read when the preferences hold none: a setting of the build, not of the code.
  static std::string DefaultCDNAddr();
  static void SetDefaultCDNAddr(std::string value);

  // Forgets the cached values and the default address (tests).
  static void Reset();
};

#define QM_EDITOR_POPUP_MEMBERS(X)                                                          \
  X(None, 0) X(dbcItemData, 1) X(dbcFieldList, 2) X(dbcZoneList, 3)                         \
  X(dbcItemData_FurnitureCarpet, 4) X(dbcItemData_FurnitureFloor, 5)                        \
  X(dbcItemData_FurnitureWall, 6) X(dbcItemData_ProduceStatic, 7)                           \
  X(dbcItemData_ProduceDynamic, 8) X(dbcNpcData, 9) X(dbcAnimationList, 10)                 \
  X(dbcPlacementObject, 11) X(dbcFarmingObject_ItemId, 12) X(dbcFarmingObject_FarmId, 13)   \
  X(dbcCraftingObject_CraftId, 14) X(dbcColorListData, 15) X(dbcCharPartBodyColor, 16)      \
  X(dbcLuckyboxGroup, 17) X(dbcPetData, 18)
RT_ENUM(eQmEditorPopup, int32_t, QM_EDITOR_POPUP_MEMBERS);

// A type named by an attribute: an enum (its name table) or a component (its class name).
struct QmAttributeType {
  const rt::EnumInfo* enumInfo = nullptr;
  std::string name;
  bool operator==(const QmAttributeType&) const = default;
  template <class E>
  static QmAttributeType Enum() {
    const rt::EnumInfo& info = rt::EnumInfoOf<E>();
    return {&info, info.Name()};
  }
  static QmAttributeType Component(std::string className) { return {nullptr, std::move(className)}; }
};

class QmDisplayAttribute {
 public:
#define QM_DISPLAY_VALUE_KIND_MEMBERS(X)                                                  \
  X(Bool, 0) X(Int, 1) X(Float, 2) X(String, 3) X(ObjectRef, 4) X(Component, 5) X(Enum, 6) \
      X(EnumOr, 7) X(EnumAnd, 8) X(UnDefined, 9)
  RT_NESTED_ENUM(eValueKind, int32_t, QM_DISPLAY_VALUE_KIND_MEMBERS);
#define QM_DISPLAY_OPERATOR_KIND_MEMBERS(X) \
  X(Equal, 0) X(NotEqual, 1) X(Less, 2) X(LessEqual, 3) X(Greater, 4) X(GreaterEqual, 5)
  RT_NESTED_ENUM(eOperatorKind, int32_t, QM_DISPLAY_OPERATOR_KIND_MEMBERS);

  // The extra arguments of the two pop-up variants.
  struct EnumToString {
    QmAttributeType type;
    bool allowInvalid = true;
    int defaultValue = 0;
    std::vector<int> ignores;
  };
  struct GameDataID {
    eQmEditorPopup kind = eQmEditorPopup::None;
    bool allowInvalid = true;
    bool drawReloadButton = true;
  };

  // Bool, Int, Float and String forms; each plain, as an enum pop-up or as an id pop-up.
  QmDisplayAttribute(std::string propertyName, bool value, eOperatorKind op);
  QmDisplayAttribute(std::string propertyName, bool value, eOperatorKind op, EnumToString popup);
  QmDisplayAttribute(std::string propertyName, bool value, eOperatorKind op, GameDataID popup);
  QmDisplayAttribute(std::string propertyName, int value, eOperatorKind op);
  QmDisplayAttribute(std::string propertyName, int value, eOperatorKind op, EnumToString popup);
  QmDisplayAttribute(std::string propertyName, int value, eOperatorKind op, GameDataID popup);
  QmDisplayAttribute(std::string propertyName, float value, eOperatorKind op);
  QmDisplayAttribute(std::string propertyName, float value, eOperatorKind op, EnumToString popup);
  QmDisplayAttribute(std::string propertyName, float value, eOperatorKind op, GameDataID popup);
  QmDisplayAttribute(std::string propertyName, std::string value, eOperatorKind op);
  QmDisplayAttribute(std::string propertyName, std::string value, eOperatorKind op,
                     EnumToString popup);
  QmDisplayAttribute(std::string propertyName, std::string value, eOperatorKind op,
                     GameDataID popup);
  // Component form: draw when the component is (or is not) present.
  QmDisplayAttribute(std::string propertyName, QmAttributeType componentType, bool hasComponent);
  QmDisplayAttribute(std::string propertyName, QmAttributeType componentType, bool hasComponent,
                     EnumToString popup);
  QmDisplayAttribute(std::string propertyName, QmAttributeType componentType, bool hasComponent,
                     GameDataID popup);
  // Enum form: the kind must be Enum, EnumOr or EnumAnd (else UnDefined, with a warning). In the
  // enum pop-up variant only one value is ignored.
  QmDisplayAttribute(std::string propertyName, QmAttributeType enumType, eValueKind kind,
                     bool drawWhenMatched, std::vector<int> values);
  QmDisplayAttribute(std::string propertyName, QmAttributeType enumType, eValueKind kind,
                     bool drawWhenMatched, QmAttributeType popupEnum, bool allowInvalid,
                     int defaultValue, int ignore, std::vector<int> values);
  QmDisplayAttribute(std::string propertyName, QmAttributeType enumType, eValueKind kind,
                     bool drawWhenMatched, eQmEditorPopup popupKind, bool allowInvalid,
                     bool drawReloadButton, std::vector<int> values);

  std::string CheckPropertyName;
  eValueKind CheckValueKind = eValueKind::Bool;
  eOperatorKind CheckOperatorKind = eOperatorKind::Equal;
  bool CheckBoolValue = false;
  int CheckIntValue = 0;
  float CheckFloatValue = 0;
  std::string CheckStringValue;
  QmAttributeType CheckSystemType;
  std::vector<int> CheckEnumValues;
  eQmEditorPopup MyGameDataIDPopupKind = eQmEditorPopup::None;
  bool MyGameDataIDDrawReloadButton = false;
  QmAttributeType MyEnumToStringType;
  int MyEnumToStringDefaultValue = 0;
  std::vector<int> MyEnumToStringIgnores;
  bool MyAllowInvalidValue = true;

 private:
  explicit QmDisplayAttribute(std::string propertyName);
  void Apply(const EnumToString& popup);
  void Apply(const GameDataID& popup);
  // Bool and String compare only for (in)equality.
  void CheckEqualityOnly();
  void CheckEnumKind();
};

class QmEnumStringAttribute {
 public:
  QmEnumStringAttribute(QmAttributeType propType, bool allowInvalidValue, int validDefaultValue,
                        std::string filterKeyName, std::vector<int> ignoreValues);
  QmAttributeType propType;
  std::vector<int> ignoreValues;
  bool AllowInvalidValue = true;
  int ValidDefaultValue = 0;
  std::string FilterKeyName;
};

class QmGameDataIDAttribute {
 public:
  QmGameDataIDAttribute(eQmEditorPopup popupKind = eQmEditorPopup::dbcItemData,
                        bool allowInvalidValue = true, bool drawReloadButton = true);
  eQmEditorPopup popupKind;
  bool AllowInvalidValue;
  bool DrawReloadButton;
};

class QmBitMaskAttribute {
 public:
  explicit QmBitMaskAttribute(QmAttributeType propType) : propType(std::move(propType)) {}
  QmAttributeType propType;
};
