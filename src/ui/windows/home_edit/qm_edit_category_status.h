#pragma once
// The filter and sort state of one tab of the edit bar's object list. Each tab keeps its own, and
// the bar keeps a copy of each as it was when the edit began, for the rollback.

#include <cstdint>
#include <string>

#include "context/edit/cd_edit_mode_inventory.h"

enum class EditSortType : int32_t {
  NONE = 0,
  FREE = 1,
  DECO = 2,
  SIZE = 3,
  INOUT = 4,
  FLOORWALL = 5,
  PRICE = 6,
  EATABLECNT = 7,
  TOTALCOUNT = 8,
  SORTINDEX = 9,
};

class EditCategoryStatus {
 public:
  explicit EditCategoryStatus(EditSearchType type);

  EditSearchType SearchType = EditSearchType::NONE;
  // Stored, but SelectType() always reads the toggles.
  int32_t mSelectType = EditSelect_NONE;
  EditSortType SortType = EditSortType::NONE;
  bool Toggle_INDOOR = true, Toggle_OUTDOOR = true, Toggle_FLOOR = true, Toggle_WALL = true;
  // false lists the largest value first.
  bool Sort_AMOUNT_Des = false, Sort_SIZE_Des = false, Sort_DECO_Des = false;

  // EditSelect_NONE without a toggle set, else the bits of the toggles that are set.
  int32_t SelectType() const;
  void SetSelectType(int32_t value) { mSelectType = value; }
  void CopyData(const EditCategoryStatus& data);
  std::string ToString() const;
};
