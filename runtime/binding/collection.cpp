/*
 * Keeps the rows and the selected index in step: a change adjusts both before its signals are
 * raised. A selected row that merely moves raises no SelectionChanged. Refused calls return false
 * and raise nothing.
 */
#include "runtime/binding/collection.h"

#include "runtime/base/members.h"
#include "runtime/binding/context.h"

namespace rt::binding {

RT_ROOT_RECORD(Collection)

std::shared_ptr<Context> Collection::GetItem(int index) const {
  if (index < 0 || index >= ItemsCount()) return nullptr;
  return items_[static_cast<std::size_t>(index)];
}

int Collection::IndexOf(const Context* row) const {
  // Rows match by identity, not content; if one is listed twice, the first position counts.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].get() == row) return static_cast<int>(i);
  }
  return -1;
}

bool Collection::Add(std::shared_ptr<Context> row) { return Insert(ItemsCount(), std::move(row)); }

bool Collection::Insert(int position, std::shared_ptr<Context> row) {
  if (!row || position < 0 || position > ItemsCount()) return false;
  items_.insert(items_.begin() + position, row);
  bool selectFirst = autoSelect_ && selectedIndex_ < 0;
  // The selected row stays selected; only its index moves.
  if (selectedIndex_ >= position) ++selectedIndex_;
  inserted_.Raise(position, row);
  if (selectFirst) SelectItem(0);
  return true;
}

bool Collection::Remove(const Context* row) {
  int index = IndexOf(row);
  return index >= 0 && RemoveAt(index);
}

bool Collection::RemoveAt(int position) {
  if (position < 0 || position >= ItemsCount()) return false;
  // This copy keeps the row alive for the handlers after the erase.
  std::shared_ptr<Context> row = items_[static_cast<std::size_t>(position)];
  items_.erase(items_.begin() + position);
  bool selectionLost = selectedIndex_ == position;
  if (selectedIndex_ > position) --selectedIndex_;
  if (selectionLost) {
    selectedIndex_ = -1;
    // Removing selected row 3 of 4 gives min(3, 2) = 2, the new last row; removing selected row 1
    // keeps index 1.
    if (autoSelect_ && !items_.empty()) selectedIndex_ = std::min(position, ItemsCount() - 1);
  }
  removed_.Raise(position, row);
  // Raised even when the index is the same number, since another row now sits there.
  if (selectionLost) selectionChanged_.Raise();
  return true;
}

void Collection::Clear() {
  bool hadSelection = selectedIndex_ >= 0;
  // Rows are released after the notification, so handlers may still look at them.
  std::vector<std::shared_ptr<Context>> old = std::move(items_);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  items_.clear();
  selectedIndex_ = -1;
  cleared_.Raise();
  if (hadSelection) selectionChanged_.Raise();
}

bool Collection::SelectItem(int index) {
  if (index < -1 || index >= ItemsCount()) return false;
  if (index == selectedIndex_) return true;
  selectedIndex_ = index;
  selectionChanged_.Raise();
  return true;
}

}  // namespace rt::binding
