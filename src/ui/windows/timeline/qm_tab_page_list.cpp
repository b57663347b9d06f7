#include "ui/windows/timeline/qm_tab_page_list.h"

#include "ui_base/kit/qm_ui_layout_nodes.h"

void QmTabPageList::Reset() {
  ++generation_;
  all_ = {};
  author_ = {};
}

void QmTabPageList::Ask(QmPageTab tab, const Send& send) {
  TabState& state = State(tab);
  // One page at a time: the sequencer refuses a second request of the same name, and a page
  // must know the tab and offset it answers.
  if (!state.paging || ask_) return;
  ask_ = PageAsk{tab, state.nextOffset, generation_, false};
  if (!send(state.nextOffset, generation_)) ask_.reset();
}

QmTabPageList::PageAsk* QmTabPageList::Current() {
  if (!ask_ || ask_->arrived || ask_->generation != generation_) return nullptr;
  return &*ask_;
}

void QmTabPageList::Arrived(PageAsk& ask, int32_t pageSize) {
  ask.arrived = true;
  State(ask.tab).nextOffset = ask.offset + pageSize;
}

void QmTabPageList::Ended(PageAsk& ask) {
  ask.arrived = true;
  State(ask.tab).paging = false;
}

std::optional<QmTabPageList::PageAsk> QmTabPageList::Finish() {
  std::optional<PageAsk> ended = ask_;
  ask_.reset();
  return ended;
}

void QmTabPageList::DropRow(TabState& tab, size_t index) {
  std::shared_ptr<QmUILayoutItem> item = tab.rows[index];
  tab.rows.erase(tab.rows.begin() + static_cast<std::ptrdiff_t>(index));
  std::shared_ptr<QmUILayoutRect> line = item->mParent();
  item->Detach();
  if (line) line->Detach();
}
