#pragma once
// Small pieces the build steps of the derived data share.

#include <algorithm>

#include "foundation/util/qm_util_content.h"

namespace Quenmar::GameData::derived {

// The table's whole row list; a table that is missing or failed to load reads as empty.
template <typename T>
const typename T::List& AllRows() {
  static const typename T::List empty;
  const typename T::List* all = T::GetAll();
  return all != nullptr ? *all : empty;
}

template <typename T>
bool Shown(const T& row) {
  return QmUtil::IsDBCShow(row.IsShow(), row.IsTestData());
}

template <typename List, typename T>
bool Contains(const List& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The value of the first open condition of the user-level kind (open-data id 1), if any.
template <typename Row>
const int32_t* UserLevelCondition(const Row& row) {
  const auto& ids = row.OpenDataIdArray;
  const auto& values = row.OpenValueArray;
  for (size_t i = 0; i < ids.size() && i < values.size(); ++i)
    if (ids[i] == 1) return &values[i];
  return nullptr;
}

}  // namespace Quenmar::GameData::derived
