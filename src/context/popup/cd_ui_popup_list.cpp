/*
 * Registers the picker contexts with their bindable fields and fills their lists from game-data
 * tables. Item types and the three colour kinds go through FillList, which empties the collection,
 * makes one entry per row and selects the first. Accessory lists are filled by their own loop and
 * select nothing. CDUICheatConsole builds its three colour lists as it is constructed.
 */
#include "context/popup/cd_ui_popup_list.h"

#include "context/context_neighbours.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_type_tables.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDUIPopupListItem, rt::binding::Context, QM_BIND_FIELD(Value), QM_BIND_FIELD(IconName),
          QM_BIND_FIELD(Name), QM_BIND_FIELD(IsSelected), QM_BIND_FIELD(ItemColor))
RT_RECORD(CDUIPopupList, rt::binding::Context, RT_FIELD_AS("ItemCollection", _privateItemCollection))
RT_RECORD(CDEnumItemTypeData, CDUIPopupListItem, QM_BIND_FIELD(ItemType))
RT_RECORD(CDEnumItemType, CDUIPopupList)
RT_RECORD(CDEnumCharColorData, CDUIPopupListItem, QM_BIND_FIELD(ColorKindType))
RT_RECORD(CDEnumCharEyeColorData, CDEnumCharColorData)
RT_RECORD(CDEnumCharHairColorData, CDEnumCharColorData)
RT_RECORD(CDEnumCharSkinColorData, CDEnumCharColorData)
RT_RECORD(CDEnumCharEyeColor, CDUIPopupList)
RT_RECORD(CDEnumCharHairColor, CDUIPopupList)
RT_RECORD(CDEnumCharSkinColor, CDUIPopupList)
RT_RECORD(CDEnumCharAccData, CDUIPopupListItem)
RT_RECORD(CDEnumCharAccList, CDUIPopupList, QM_BIND_FIELD(CurrSelectName))
RT_RECORD(CDEnumCharAccCheat, rt::binding::Context, RT_FIELD(m_accSlot01), RT_FIELD(m_accSlot02),
          RT_FIELD(m_accSlot03), RT_FIELD(m_accSlot04), RT_FIELD(m_currList))
RT_RECORD(CDUICheatConsole, rt::binding::Context, RT_FIELD(CharEyeColor), RT_FIELD(CharHairColor),
          RT_FIELD(CharSkinColor))

namespace {
// Red goes to the top byte and alpha to the lowest: 255, 128, 0, 255 gives 0xFF8000FF. Each part
// keeps only its low 8 bits, so 256 would become 0.
uint32_t Rgba(int32_t r, int32_t g, int32_t b, int32_t a) {
  // The cast to unsigned comes before the shifts, so a red of 128 or more does not run into a sign
  // bit.
  auto c = [](int32_t v) { return static_cast<uint32_t>(v & 0xFF); };
  return c(r) << 24 | c(g) << 16 | c(b) << 8 | c(a);
}

// One entry per row in table order, the first selected; nothing when the table gives no rows.
template <class Entry, class Rows, class Fill>
void FillList(rt::binding::Collection& items, const Rows* rows, Fill fill) {
  // Cleared before the null check, so a table without rows leaves an empty list and not the
  // entries of an earlier fill.
  items.Clear();
  if (!rows) return;
  for (const auto* row : *rows) {
    auto entry = std::make_shared<Entry>();
    fill(*entry, *row);
    items.Add(entry);
  }
  // An empty collection has no entry 0 to select.
  if (items.ItemsCount() > 0) items.SelectItem(0);
}

// Row appears only within Row::List, where it cannot be deduced, so callers name both Entry and
// Row.
template <class Entry, class Row>
void FillColours(rt::binding::Collection& items, const typename Row::List* rows, Type_ColorKindType kind) {
  FillList<Entry>(items, rows, [kind](Entry& entry, const Row& row) {
    entry.SetName(row.ColorName());
    entry.SetItemColor(Rgba(row.ColorR(), row.ColorG(), row.ColorB(), row.ColorA()));
    entry.SetColorKindType(kind);
  });
}
}  // namespace

void CDEnumItemType::CollectSetting() {
  FillList<CDEnumItemTypeData>(ItemCollection(), DBC_ItemType::GetAll(),
                               [](CDEnumItemTypeData& entry, const DBC_ItemType& row) {
                                 entry.SetValue(row.Value());
                                 entry.SetName(row.Name());
                                 entry.SetIconName(row.MediumIcon());
                                 // The same number as Value, typed as the enum.
                                 entry.SetItemType(static_cast<Ref_ItemType>(row.Value()));
                               });
}

// `kind` only labels the entries. The table is fixed by the class, so another kind passed here
// would still list eye colours.
void CDEnumCharEyeColor::ColorSetting(Type_ColorKindType kind) {
  FillColours<CDEnumCharEyeColorData, DBC_CharEyeColorSet>(ItemCollection(), DBC_CharEyeColorSet::GetAll(), kind);
}
void CDEnumCharHairColor::ColorSetting(Type_ColorKindType kind) {
  FillColours<CDEnumCharHairColorData, DBC_CharHairColorSet>(ItemCollection(), DBC_CharHairColorSet::GetAll(), kind);
}
void CDEnumCharSkinColor::ColorSetting(Type_ColorKindType kind) {
  FillColours<CDEnumCharSkinColorData, DBC_CharBodyColorSet>(ItemCollection(), DBC_CharBodyColorSet::GetAll(), kind);
}

// The row is kept by pointer and not owned, so it must outlive the entry. A null row gives an
// entry whose name is not set.
CDEnumCharAccData::CDEnumCharAccData(const DBC_AccPartType* row) : m_dbcAccPartType(row) {
  if (row) SetName(row->Name());
}

void CDEnumCharAccList::SetAccPartTypes(const std::vector<const DBC_AccPartType*>* types) {
  // Set ahead of the null check, so a slot without parts still gets its heading.
  SetCurrSelectName(std::string("Acc Parts"));
  ItemCollection().Clear();
  if (!types) return;
  for (const DBC_AccPartType* row : *types) ItemCollection().Add(std::make_shared<CDEnumCharAccData>(row));
}

// The lists are filled right here, so the colour tables should be loaded first. A list made while
// its table gives no rows stays empty until its ColorSetting is called again.
CDUICheatConsole::CDUICheatConsole()
    : CharEyeColor(std::make_shared<CDEnumCharEyeColor>(Type_ColorKindType::EYE)),
      CharHairColor(std::make_shared<CDEnumCharHairColor>(Type_ColorKindType::HAIR)),
      CharSkinColor(std::make_shared<CDEnumCharSkinColor>(Type_ColorKindType::BODY)) {}

void CDUICheatConsole::UpdateCharColor(Type_ColorKindType, uint32_t) {
  ContextCharactersSeam()->RebuildOwnCharacters();
}
