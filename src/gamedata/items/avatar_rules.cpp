/*
 * Works out prices and colours from table rows. Apart from SortParts, which reorders a shared
 * cached list, the methods only read and keep nothing between calls. A colour id goes from
 * ColorById to DisplayColor, which chooses plain or custom components and has HasDisplayColor
 * check the list bounds before it indexes. The QmFlatColors searches stop at the first matching
 * row and otherwise fall back to a fixed colour.
 */
#include "gamedata/items/avatar_rules.h"

#include <algorithm>
#include <string>

#include "foundation/util/qm_checked_number.h"
#include "gamedata/framework/dbc_reader.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/item_data.h"

namespace Quenmar::GameData {

bool QmCharPartRules::SortParts() {
  DBC_CharPartData::List* rows = DBC_CharPartData::GetAll();
  if (rows == nullptr) return false;
  // std::sort leaves the order of rows with an equal SortIndex open, so nothing may rely on it.
  std::sort(rows->begin(), rows->end(),
            [](const auto* a, const auto* b) { return a->SortIndex() < b->SortIndex(); });
  return true;
}

int32_t QmCharChangeRules::DressroomPrice(const DBC_CharChangeData& row) {
  const int32_t full = row.BuyPriceValue();
  // A rate outside 0..100 would charge more than the price or a negative amount.
  const float rate = static_cast<float>(std::clamp(row.SaleValue(), 0, 100)) / 100.0f;
  // The discount is truncated, not the price, so fractions fall to the buyer's cost: 12345 at 30
  // percent gives 3703.5, cut to 3703, and a price of 8642. NicknamePrice gives 8641 for the same
  // numbers.
  const int32_t discount =
      QmUtil::CheckedToInt32(static_cast<float>(full) * rate, 0, "DressroomPrice");
  // Single precision can round a large price up: 16777219 becomes 16777220, so a full discount
  // would leave -1 without this floor.
  return std::max(full - discount, 0);
}

int32_t QmCharChangeRules::NicknamePrice(const DBC_CharChangeData& row) {
  if (!row.IsSale()) return row.BuyPriceValue();
  // The product needs 64 bits: 70 x 50000000 is already beyond int32_t. The division comes last
  // and truncates the price, so 70 x 12345 / 100 gives 8641. A SaleValue above 100 turns the
  // product negative, which the next line raises to 0.
  const int64_t price = (int64_t{100} - row.SaleValue()) * row.BuyPriceValue() / 100;
  return static_cast<int32_t>(std::max<int64_t>(price, 0));
}

QmColor QmColor::FromComponents(int32_t r, int32_t g, int32_t b, int32_t a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

// The casts wrap and do not clamp: 300 becomes 44 and -1 becomes 255.
QmColor32 QmColor32::FromComponents(int32_t r, int32_t g, int32_t b, int32_t a) {
  return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
          static_cast<uint8_t>(a)};
}

bool QmColorRules::IsCustomColor(const DBC_ColorListData* row) {
  return row != nullptr && row->CustomColorsCnt() > 0;
}

bool QmColorRules::HasDisplayColor(const DBC_ColorListData& row, int index, bool lens) {
  const int32_t count = lens ? row.LensCustomColorsCnt() : row.CustomColorsCnt();
  if (count < 1 || index < 0) return false;
  // The count only opens the lists; their sizes set the limit. With a count of 1 and three entries
  // in each list, index 2 exists.
  const size_t i = static_cast<size_t>(index);
  if (lens)
    return i < row.LensCustomColorsRListArray.size() && i < row.LensCustomColorsGListArray.size() &&
           i < row.LensCustomColorsBListArray.size() && i < row.LensCustomColorsAListArray.size();
  return i < row.CustomColorsRListArray.size() && i < row.CustomColorsGListArray.size() &&
         i < row.CustomColorsBListArray.size() && i < row.CustomColorsAListArray.size();
}

QmColor QmColorRules::DisplayColor(const DBC_ColorListData* row, int index) {
  if (row == nullptr) return QmColor::White();
  // Plain colours must leave here, because HasDisplayColor is false for a count below 1 and they
  // would come out white. The index plays no part for them.
  if (row->CustomColorsCnt() < 1)
    return QmColor::FromComponents(row->ColorR(), row->ColorG(), row->ColorB(), row->ColorA());
  if (!HasDisplayColor(*row, index)) {
    // A custom row with an empty red list gives white silently for an index of 0 or more; a
    // negative index or a partly filled row is logged.
    if (index < 0 || !row->CustomColorsRListArray.empty()) {
      DBC_Log("QmColorRules: colour " + std::to_string(row->ColorId()) + " has no display colour " +
              std::to_string(index));
    }
    return QmColor::White();
  }
  const size_t i = static_cast<size_t>(index);
  return QmColor::FromComponents(row->CustomColorsRListArray[i], row->CustomColorsGListArray[i],
                                 row->CustomColorsBListArray[i], row->CustomColorsAListArray[i]);
}

QmColor QmColorRules::ColorById(int32_t colorId, int index) {
  if (colorId == 0) return QmColor::White();
  return DisplayColor(DBC_ColorListData::GetData(colorId, false), index);
}

QmColor32 QmColorRules::PresetColor(const DBC_CharEyeColorSet& r) {
  return QmColor32::FromComponents(r.ColorR(), r.ColorG(), r.ColorB(), r.ColorA());
}
QmColor32 QmColorRules::PresetColor(const DBC_CharHairColorSet& r) {
  return QmColor32::FromComponents(r.ColorR(), r.ColorG(), r.ColorB(), r.ColorA());
}
QmColor32 QmColorRules::PresetColor(const DBC_CharBodyColorSet& r) {
  return QmColor32::FromComponents(r.ColorR(), r.ColorG(), r.ColorB(), r.ColorA());
}

namespace {
QmColor Face(const DBC_FlatColorData& r) {
  return QmColor::FromComponents(r.fc_FaceColorR(), r.fc_FaceColorG(), r.fc_FaceColorB(),
                                 r.fc_FaceColorA());
}
QmColor Line(const DBC_FlatColorData& r) {
  return QmColor::FromComponents(r.fc_OutlineColorR(), r.fc_OutlineColorG(), r.fc_OutlineColorB(),
                                 r.fc_OutlineColorA());
}
}  // namespace

QmColor QmFlatColors::SystemColor(Type_FlatColorSystemType type) const {
  for (const auto* r : rows_)
    if (r != nullptr && r->fc_SystemType == type) return Face(*r);
  return QmColor::Black();
}

// Max serves here as a real table value that marks the outline row, so a new enum member that
// shifts Max would break the match.
QmColor QmFlatColors::OutlineColor() const {
  for (const auto* r : rows_)
    if (r != nullptr && r->fc_SystemType == Type_FlatColorSystemType::Max) return Line(*r);
  return QmColor::Black();
}

// Furniture is matched by its floor or wall kind alone, without a look at fc_PlaceType, so the
// order of FCOBJECT rows can decide the colour. Produce items need both fc_PlaceType and
// fc_MakeType to match. Other place types, and furniture placed neither on floor nor wall, end in
// black.
QmColor QmFlatColors::ObjectColor(const DBC_ItemData& item) const {
  for (const auto* r : rows_) {
    if (r == nullptr || r->fc_Type != Type_FlatColorType::FCOBJECT) continue;
    if (item.PlaceType == Type_ItemPlaceType::FUNITURETYPE) {
      if (item.PlaceLocate == Type_ItemPlaceLocateType::FLOORTYPE &&
          r->fc_FloorType == item.FloorType)
        return Face(*r);
      if (item.PlaceLocate == Type_ItemPlaceLocateType::WALLTYPE && r->fc_WallType == item.WallType)
        return Face(*r);
    } else if (item.PlaceType == Type_ItemPlaceType::PRODUCETYPE &&
               r->fc_PlaceType == Type_ItemPlaceType::PRODUCETYPE &&
               r->fc_MakeType == item.MakeType) {
      return Face(*r);
    }
  }
  return QmColor::Black();
}

QmColor QmFlatColors::GridLineColor(Type_ItemPlaceLocateType locate) const {
  for (const auto* r : rows_)
    if (r != nullptr && r->fc_Type == Type_FlatColorType::FCFIELDTILE &&
        r->fc_PlaceLocate == locate)
      return Line(*r);
  return QmColor::Clear();
}

}  // namespace Quenmar::GameData
