/*
 * Gives each picker a list context that owns a bindable collection and, for its rows, an entry
 * context derived from CDUIPopupListItem. A list either fills itself in its constructor or waits
 * for its setting method, and a later call replaces the entries. The cheat contexts at the end
 * hold such lists through shared pointers, so a window can bind to them while other code refills
 * them.
 */
#pragma once
// Contexts of drop-down pickers and the ready-made lists filled from game-data tables.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "gamedata/items/item_enums.h"
#include "gamedata/items/ref_item_kinds.h"
#include "runtime/binding/collection.h"
#include "runtime/binding/context.h"

namespace Quenmar::GameData {
// Only pointers to the row are used in this header, so the declaration is enough.
class DBC_AccPartType;
}

// The fields shared by all entries; each kind of list fills only some. Colour entries set Name and
// ItemColor but not Value or IconName, and accessory entries set Name alone.
class CDUIPopupListItem : public rt::binding::Context {
 public:
  // Each class here with this line also has an RT_RECORD entry in the .cpp that names its base;
  // keep the two in step when a base or a bindable field changes.
  RT_DESCRIBED_VIRTUAL(CDUIPopupListItem);
  QM_BINDABLE(PropertyInt, int32_t, Value)
  QM_BINDABLE(PropertyString, std::optional<std::string>, IconName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Name)
  QM_BINDABLE(PropertyBool, bool, IsSelected)
  // 0xRRGGBBAA
  QM_BINDABLE(rt::binding::Property<uint32_t>, uint32_t, ItemColor)
};

class CDUIPopupList : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDUIPopupList);
  // Hands out the collection itself, not a copy, so what a caller adds, clears or selects changes
  // this list. The reference must not outlive the list.
  rt::binding::Collection& ItemCollection() { return _privateItemCollection; }

 private:
  rt::binding::Collection _privateItemCollection{false};
};

class CDEnumItemTypeData : public CDUIPopupListItem {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnumItemTypeData);
  QM_BINDABLE(rt::binding::Property<Quenmar::GameData::Ref_ItemType>, Quenmar::GameData::Ref_ItemType, ItemType)
};
class CDEnumItemType : public CDUIPopupList {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnumItemType);
  // Filled on construction, so a new list is ready to bind. Calling CollectSetting again makes new
  // entries and moves the selection back to the first.
  CDEnumItemType() { CollectSetting(); }
  void CollectSetting();
};

// One colour entry and the three colour lists (eye, hair, body).
class CDEnumCharColorData : public CDUIPopupListItem {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnumCharColorData);
  using Kind = Quenmar::GameData::Type_ColorKindType;
  // Written by the list that makes the entry, from the kind passed to ColorSetting; the table row
  // does not supply it.
  QM_BINDABLE(rt::binding::Property<Kind>, Kind, ColorKindType)
};
// Adds no field. The separate type, like those for hair and skin, tells the entries of the three
// lists apart.
class CDEnumCharEyeColorData : public CDEnumCharColorData {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnumCharEyeColorData);
};
class CDEnumCharHairColorData : public CDEnumCharColorData {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnumCharHairColorData);
};
class CDEnumCharSkinColorData : public CDEnumCharColorData {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnumCharSkinColorData);
};
class CDEnumCharEyeColor : public CDUIPopupList {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnumCharEyeColor);
  // Leaves the list empty until ColorSetting is called; the constructor taking a kind fills it at
  // once. The hair and skin lists work the same way.
  CDEnumCharEyeColor() = default;
  explicit CDEnumCharEyeColor(Quenmar::GameData::Type_ColorKindType kind) { ColorSetting(kind); }
  void ColorSetting(Quenmar::GameData::Type_ColorKindType kind);
};
class CDEnumCharHairColor : public CDUIPopupList {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnumCharHairColor);
  CDEnumCharHairColor() = default;
  explicit CDEnumCharHairColor(Quenmar::GameData::Type_ColorKindType kind) { ColorSetting(kind); }
  void ColorSetting(Quenmar::GameData::Type_ColorKindType kind);
};
class CDEnumCharSkinColor : public CDUIPopupList {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnumCharSkinColor);
  CDEnumCharSkinColor() = default;
  explicit CDEnumCharSkinColor(Quenmar::GameData::Type_ColorKindType kind) { ColorSetting(kind); }
  void ColorSetting(Quenmar::GameData::Type_ColorKindType kind);
};

class CDEnumCharAccData : public CDUIPopupListItem {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnumCharAccData);
  CDEnumCharAccData() = default;
  explicit CDEnumCharAccData(const Quenmar::GameData::DBC_AccPartType* row);
  // Not owned, and null in a default-made entry, so check it before reading the row.
  const Quenmar::GameData::DBC_AccPartType* m_dbcAccPartType = nullptr;
};
class CDEnumCharAccList : public CDUIPopupList {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnumCharAccList);
  QM_BINDABLE(PropertyString, std::optional<std::string>, CurrSelectName)
  void SetAccPartTypes(const std::vector<const Quenmar::GameData::DBC_AccPartType*>* accPartTypes);
};
// Four accessory lists, one per slot, and a pointer for a current one.
class CDEnumCharAccCheat : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDEnumCharAccCheat);
  // The slot lists exist from construction and the name getters below read them without a check,
  // so they must not be set to null.
  std::shared_ptr<CDEnumCharAccList> m_accSlot01 = std::make_shared<CDEnumCharAccList>();
  std::shared_ptr<CDEnumCharAccList> m_accSlot02 = std::make_shared<CDEnumCharAccList>();
  std::shared_ptr<CDEnumCharAccList> m_accSlot03 = std::make_shared<CDEnumCharAccList>();
  std::shared_ptr<CDEnumCharAccList> m_accSlot04 = std::make_shared<CDEnumCharAccList>();
  // Starts null, unlike the slot lists, and nothing in this class sets it.
  std::shared_ptr<CDEnumCharAccList> m_currList;
  // Gives "Acc Parts" once SetAccPartTypes has run on the slot, until another name is set.
  std::optional<std::string> accSlot01CurrentName() const { return m_accSlot01->CurrSelectName(); }
  std::optional<std::string> accSlot02CurrentName() const { return m_accSlot02->CurrSelectName(); }
  std::optional<std::string> accSlot03CurrentName() const { return m_accSlot03->CurrSelectName(); }
  std::optional<std::string> accSlot04CurrentName() const { return m_accSlot04->CurrSelectName(); }
};

// The developer console's colour tables.
class CDUICheatConsole : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDUICheatConsole);
  CDUICheatConsole();
  // Made and filled by the constructor, like the other two; each list reads its own table.
  std::shared_ptr<CDEnumCharEyeColor> CharEyeColor;
  std::shared_ptr<CDEnumCharHairColor> CharHairColor;
  std::shared_ptr<CDEnumCharSkinColor> CharSkinColor;
  // The player's own displayed characters take their look again; the arguments change nothing.
  void UpdateCharColor(Quenmar::GameData::Type_ColorKindType ColorKindType, uint32_t color);
};
