#pragma once
// The two tabs of a paged main list (the timeline feed's and the guild board's): each tab keeps
// its own rows, group, next offset and end of paging, so a tab switch neither asks a page twice
// nor skips one. One page is out at a time, tagged with its tab, offset and the list generation
// it was asked for: a reply of an earlier list finds no page, and a page that failed moves no
// offset (the offset moves only when a page arrives).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui_base/kit/qm_ui_layout.h"

enum class QmPageTab : int32_t { All = 0, Author = 1 };

class QmTabPageList {
 public:
  struct TabState {
    std::vector<std::shared_ptr<QmUILayoutItem>> rows;
    std::shared_ptr<QmUILayoutGroup> group;
    int32_t nextOffset = 0;
    bool paging = true;
  };
  struct PageAsk {
    QmPageTab tab = QmPageTab::All;
    int32_t offset = 0;
    uint32_t generation = 0;
    bool arrived = false;
  };
  // Sends the page at that offset for that list generation; false when the sequencer refused it.
  using Send = std::function<bool(int32_t offset, uint32_t generation)>;

  TabState& State(QmPageTab tab) { return tab == QmPageTab::All ? all_ : author_; }
  const TabState& State(QmPageTab tab) const { return tab == QmPageTab::All ? all_ : author_; }
  uint32_t Generation() const { return generation_; }

  // A new list: both tabs empty at their first page; the page out, if any, belongs to the old one.
  void Reset();
  // The tab's next page, unless its paging ended or a page is out.
  void Ask(QmPageTab tab, const Send& send);
  bool IsAsking() const { return ask_.has_value(); }
  // The page out was asked for that list generation.
  bool IsAsking(uint32_t generation) const { return ask_ && ask_->generation == generation; }
  // The page arriving now; none when it belongs to an earlier list or already arrived.
  PageAsk* Current();
  // A page arrived: the tab goes on from the page after it.
  void Arrived(PageAsk& ask, int32_t pageSize);
  // An empty page arrived: the tab has no more.
  void Ended(PageAsk& ask);
  // The page's routine ended, arrived or not; the ask it ended, none when none was out.
  std::optional<PageAsk> Finish();
  // Forgets the page out (its routine ended with the window).
  void Forget() { ask_.reset(); }

  // Takes the tab's row at `index` out of the list, with its line.
  static void DropRow(TabState& tab, size_t index);

 private:
  TabState all_, author_;
  std::optional<PageAsk> ask_;
  uint32_t generation_ = 0;
};
