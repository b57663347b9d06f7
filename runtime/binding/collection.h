#pragma once
// A bindable list of row contexts with an optional selected row.
//
// Notifications, raised after the change is made: ItemInserted(position, row),
// ItemRemoved(position, row), ItemsCleared(), SelectionChanged() (the selected row is another
// one, or none). With auto-select, the first row added to an empty collection becomes selected
// and removing the selected row selects the row now at its position (or the last one); without
// it, nothing is selected until SelectItem, and removing the selected row leaves none selected.
// Rows are never none; an insert or select at a position out of range is refused.

#include <memory>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"

namespace rt::binding {

class Context;

class Collection {
 public:
  RT_DESCRIBED(Collection);

  Collection() = default;
  explicit Collection(bool autoSelect) : autoSelect_(autoSelect) {}
  Collection(const Collection&) = delete;
  Collection& operator=(const Collection&) = delete;

  int ItemsCount() const { return static_cast<int>(items_.size()); }
  // How many rows a list shows at least (a list may show more rows than it has items).
  int DisplayItemsCount() const { return displayItemsCount_; }
  void SetDisplayItemsCount(int count) { displayItemsCount_ = count; }

  std::shared_ptr<Context> GetItem(int index) const;
  template <class T>
  std::shared_ptr<T> GetItemAs(int index) const {
    return std::dynamic_pointer_cast<T>(GetItem(index));
  }
  int IndexOf(const Context* row) const;
  const std::vector<std::shared_ptr<Context>>& Items() const { return items_; }

  bool Add(std::shared_ptr<Context> row);
  bool Insert(int position, std::shared_ptr<Context> row);
  bool Remove(const Context* row);
  bool RemoveAt(int position);
  void Clear();

  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
  int SelectedIndex() const { return selectedIndex_; }
  std::shared_ptr<Context> SelectedItem() const { return GetItem(selectedIndex_); }
  // -1 selects nothing.
  bool SelectItem(int index);

  Sink<void(int, const std::shared_ptr<Context>&)> ItemInserted() { return inserted_.GetSink(); }
  Sink<void(int, const std::shared_ptr<Context>&)> ItemRemoved() { return removed_.GetSink(); }
  Sink<void()> ItemsCleared() { return cleared_.GetSink(); }
  Sink<void()> SelectionChanged() { return selectionChanged_.GetSink(); }

 private:
  std::vector<std::shared_ptr<Context>> items_;
  int selectedIndex_ = -1;
  int displayItemsCount_ = 0;
  bool autoSelect_ = false;
  Signal<void(int, const std::shared_ptr<Context>&)> inserted_;
  Signal<void(int, const std::shared_ptr<Context>&)> removed_;
  Signal<void()> cleared_;
  Signal<void()> selectionChanged_;
};

}  // namespace rt::binding
