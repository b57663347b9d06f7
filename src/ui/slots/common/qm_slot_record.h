#pragma once
// Which record a row accepts. Most rows act only on a record of exactly their own record type
// (a record class derived from it draws nothing new); a few also take derived records.

#include <memory>
#include <typeinfo>

#include "ui_base/kit/qm_ui_layout.h"

namespace QmSlotRecord {

// The row's bound record when it is exactly of type T, else none.
template <class T>
std::shared_ptr<T> Exact(const QmUILayoutDrawItem& row) {
  std::shared_ptr<QmUILayoutItem::DrawData> data = row.OwnerDrawData();
  if (!data || typeid(*data) != typeid(T)) return nullptr;
  return std::static_pointer_cast<T>(data);
}

// The row's bound record when it is a T or derived from it, else none.
template <class T>
std::shared_ptr<T> Derived(const QmUILayoutDrawItem& row) {
  return row.GetDrawData<T>();
}

}  // namespace QmSlotRecord
