#pragma once
// The recent-visitor strip of the profile popups: pages of visitors appended side by side, newest
// first, blocked players left out, and a "more" row after a full page that asks for the next one
// when it comes into view.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui_base/kit/qm_ui_layout.h"

class QmUILayoutScrollView;
struct UserVisitHistoryEx;

class QmProfileVisitorList {
 public:
  static constexpr int32_t kPageSize = 50;

  int32_t Offset = 0;      // entries received so far: the next page's offset
  bool IsRequest = false;  // a further page may be asked for
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItems;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> VisitorItemDatas;
  std::shared_ptr<QmUILayoutGroup> VerticalGroup;

  // The list's layout events ask for the next page through `requestPage(offset)`.
  void Attach(QmUILayoutScrollView* layout, std::function<void(int32_t)> requestPage);
  // Appends one page; the list stays where the player had scrolled it.
  void SetVisitFriendLayoutView(QmUILayoutScrollView* layout, std::vector<std::shared_ptr<UserVisitHistoryEx>> page);
  // Forgets every row and the paging state.
  void Clear(QmUILayoutScrollView* layout);
  // Releases the pictures of the visitor rows drawn now.
  static void ReleaseRowPictures(QmUILayoutScrollView* layout);

 private:
  void AttachRow(QmUILayoutScrollView& layout, std::shared_ptr<QmUILayoutItem::DrawData> data);
};
