#pragma once
// Rules over the character and colour tables: prices of appearance changes, colours from their
// 0-255 components, and the room editor's flat colours.

#include <cstdint>
#include <vector>

#include "gamedata/items/colour_tables.h"

namespace Quenmar::GameData {

class DBC_CharChangeData;
class DBC_ItemData;

class QmCharPartRules {
 public:
  // Sorts the cached whole-table list of CharPartData in place by SortIndex, as the dress room
  // does; every later GetAll() sees that order, the keyed lists keep theirs. False without it.
  static bool SortParts();
};

class QmCharChangeRules {
 public:
  // The dress room: BuyPriceValue minus the discount BuyPriceValue x (SaleValue / 100), in
  // single precision truncated, whether or not IsSale is set; never below 0.
  static int32_t DressroomPrice(const DBC_CharChangeData& row);
  // The nickname change: on sale ((100 - SaleValue) x BuyPriceValue) / 100, at least 0;
  // otherwise BuyPriceValue.
  static int32_t NicknamePrice(const DBC_CharChangeData& row);
};

struct QmColor {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const QmColor&) const = default;
  static QmColor White() { return {}; }
  static QmColor Clear() { return {0, 0, 0, 0}; }
  static QmColor Black() { return {0, 0, 0, 1}; }
  // Each component / 255 in single precision.
  static QmColor FromComponents(int32_t r, int32_t g, int32_t b, int32_t a);
};

struct QmColor32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const QmColor32&) const = default;
  // Each component taken modulo 256, as the console's preset lists build them.
  static QmColor32 FromComponents(int32_t r, int32_t g, int32_t b, int32_t a);
};

class QmColorRules {
 public:
  // A custom colour: the row exists and CustomColorsCnt > 0.
  static bool IsCustomColor(const DBC_ColorListData* row);
  // Display colour i exists when CustomColorsCnt >= 1 and i is inside all four lists (lens: the
  // lens count and lists).
  static bool HasDisplayColor(const DBC_ColorListData& row, int index, bool lens = false);
  // The shown colour of a row: none gives white; a plain colour its components; a custom colour
  // display colour i, or white when that entry is missing from any of the four lists.
  static QmColor DisplayColor(const DBC_ColorListData* row, int index);
  // The colour of a colour id (0, or an id without a row, gives white without a lookup for 0).
  static QmColor ColorById(int32_t colorId, int index = 0);
  static QmColor32 PresetColor(const DBC_CharEyeColorSet& row);
  static QmColor32 PresetColor(const DBC_CharHairColorSet& row);
  static QmColor32 PresetColor(const DBC_CharBodyColorSet& row);
};

// The flat colours of the room editor; each search walks the rows in table order and takes the
// first match.
class QmFlatColors {
 public:
  explicit QmFlatColors(std::vector<const DBC_FlatColorData*> rows) : rows_(std::move(rows)) {}
  // The fill colour of the row with this system type, whatever its fc_Type; black without one.
  QmColor SystemColor(Type_FlatColorSystemType type) const;
  // The outline colour (the row whose fc_SystemType is 2); black without one.
  QmColor OutlineColor() const;
  // The flat-view footprint of an item by its place type, locate, floor, wall and make kinds.
  QmColor ObjectColor(const DBC_ItemData& item) const;
  // Grid line colours for FLOORTYPE or WALLTYPE; transparent black without a row.
  QmColor GridLineColor(Type_ItemPlaceLocateType locate) const;

 private:
  std::vector<const DBC_FlatColorData*> rows_;
};

}  // namespace Quenmar::GameData
