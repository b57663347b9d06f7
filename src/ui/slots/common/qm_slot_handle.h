#pragma once
// A handle for callbacks that outlive the moment a row asked for them (a message box answer, a
// timer's end, a request's reply): rows are pooled and bound to other records, so a callback
// must not act on a row that was destroyed or has been filled for another record since. The row
// keeps a QmSlotGeneration that moves on at every spawn and despawn; the callback keeps a
// QmSlotHandle taken while the row showed its record and gets the row back only while both hold.

#include <cstdint>

#include "runtime/engine/object.h"

class QmSlotGeneration {
 public:
  // A new binding (spawn) or its end (despawn): handles taken before no longer reach the row.
  void Next() { ++value_; }
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 0;
};

// Row: a component with a member `QmSlotGeneration SlotGeneration`.
template <class Row>
class QmSlotHandle {
 public:
  QmSlotHandle() = default;
  explicit QmSlotHandle(Row* row) : row_(row), generation_(row ? row->SlotGeneration.Value() : 0) {}

  // The row while it lives and still shows the binding the handle was taken in; else none.
  Row* Get() const {
    Row* row = row_.Get();
    return row && row->SlotGeneration.Value() == generation_ ? row : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  rt::Ref<Row> row_;
  uint64_t generation_ = 0;
};
