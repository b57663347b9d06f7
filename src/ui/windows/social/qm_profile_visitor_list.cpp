/*
 * Turns pages of visit records into a horizontal strip of rows and asks for further pages as the
 * player scrolls. Attach listens for the paging row being drawn and passes Offset to the page
 * request; SetVisitFriendLayoutView takes a received page, adds its rows and decides through
 * IsRequest whether another page may follow. Clear has to come before the list starts over,
 * because an Offset of 0 is what makes the next page build a new strip.
 */
#include "ui/windows/social/qm_profile_visitor_list.h"

#include <algorithm>

#include "context/social/cd_friend.h"
#include "network/messages/social_records.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"
#include "ui/slots/social/qm_ui_layout_profile_visit_slot.h"
#include "context/social/cd_profile_window_asks.h"
#include "ui/windows/qm_window_ask_open.h"

namespace {

using VisitRow = QmUILayoutProfileVisitSlot::FriendSlotData;
using PagingRow = QmUILayoutPagingSlot::SlotData;

// A visitor's row: the friend profile popup it opens is told it comes from the player's visitors.
std::shared_ptr<VisitRow> MakeVisitRow(const std::shared_ptr<UserVisitHistoryEx>& visit) {
  auto row = std::make_shared<VisitRow>(visit);
  row->beforeOpen = [] {
    QmOpenByAsk(CDProfileWindowAsks::Get().FromMyVisitors);
  };
  return row;
}

// Null data is no paging row: the cast of a null pointer gives null.
bool IsPaging(const std::shared_ptr<QmUILayoutItem::DrawData>& data) {
  return dynamic_cast<PagingRow*>(data.get()) != nullptr;
}

}  // namespace

void QmProfileVisitorList::Attach(QmUILayoutScrollView* layout, std::function<void(int32_t)> requestPage) {
  if (!layout) return;
  // The handler captures this list, so the list has to live as long as the layout can still raise
  // events.
  layout->SetOnLayoutEvent([this, requestPage = std::move(requestPage)](eQmLayoutEvent e, QmUILayoutItem* item,
                                                                      QmUILayoutDrawItem*) {
    if (e != eQmLayoutEvent::SpawnDrawItem || !item || !IsRequest || !IsPaging(item->mDrawData())) return;
    if (requestPage) requestPage(Offset);
  });
}

void QmProfileVisitorList::SetVisitFriendLayoutView(QmUILayoutScrollView* layout,
                                                    std::vector<std::shared_ptr<UserVisitHistoryEx>> page) {
  if (!layout) return;
  if (Offset == 0) {
    layout->BeginLayoutScroll(eQmLayoutDir::Horizontal, true, nullptr);
    VerticalGroup = layout->BeginHorizontal("ProfileVisit_BeginHorizontal", eQmLayoutAlign::Center);
    layout->EndHorizontal();
    layout->EndLayoutScroll();
  }
  // Holds the rows of this page only, while LayoutItems gathers the attached items of all pages.
  VisitorItemDatas.clear();
  // Nulls go first because the sort and the loop below read the entries without a check.
  std::erase(page, nullptr);
  std::sort(page.begin(), page.end(), [](const auto& a, const auto& b) { return a->visitTime > b->visitTime; });
  CDFriend* friends = CDFriend::Get();
  for (const auto& visit : page)
    if (!friends || !friends->IsBlockOrvikFriend(visit->playerId.value_or("")))
      VisitorItemDatas.push_back(MakeVisitRow(visit));

  // The old "more" row gives way to this page's rows.
  auto paging = std::find_if(LayoutItems.begin(), LayoutItems.end(),
                             [](const auto& item) { return item && IsPaging(item->mDrawData()); });
  if (paging != LayoutItems.end()) LayoutItems.erase(paging);

  for (const auto& data : VisitorItemDatas) AttachRow(*layout, data);
  // Blocked visitors count too: the offset is the server's, not the rows'.
  if (static_cast<int32_t>(page.size()) > kPageSize - 1) {
    IsRequest = true;
    // A first page of 50 makes the next request start at 50; a page of 49 ends the paging and
    // leaves Offset as it is.
    Offset += static_cast<int32_t>(page.size());
    layout->ShowPositionToStartPosition();
    AttachRow(*layout, std::make_shared<PagingRow>());
  } else {
    IsRequest = false;
  }
  layout->RefreshScrollView(true, false);
  layout->ApplyStartPosition();
}

void QmProfileVisitorList::AttachRow(QmUILayoutScrollView& layout, std::shared_ptr<QmUILayoutItem::DrawData> data) {
  if (!VerticalGroup) return;
  // The slot class follows from the data's dynamic type, and data of another type adds no row.
  QmLayoutRowType type = nullptr;
  if (dynamic_cast<VisitRow*>(data.get())) type = &typeid(QmUILayoutProfileVisitSlot);
  else if (IsPaging(data)) type = &typeid(QmUILayoutPagingSlot);
  else return;
  std::shared_ptr<QmUILayoutGroup> cell =
      layout.AttachHorizontal(VerticalGroup, "VerticalGroup_BeginHorizontal.", eQmLayoutAlign::TopLeft, -1, nullptr, nullptr);
  if (std::shared_ptr<QmUILayoutItem> item = layout.AttachItem(cell, type, std::move(data))) LayoutItems.push_back(item);
}

void QmProfileVisitorList::Clear(QmUILayoutScrollView* layout) {
  Offset = 0;
  IsRequest = false;
  LayoutItems.clear();
  VisitorItemDatas.clear();
  VerticalGroup.reset();
  if (layout) layout->ClearLayout(true);
}

// Goes through the slots drawn now rather than LayoutItems, since the picture loaders belong to
// the slots.
void QmProfileVisitorList::ReleaseRowPictures(QmUILayoutScrollView* layout) {
  if (!layout) return;
  for (QmUILayoutProfileVisitSlot* row : layout->FindDrawItems<QmUILayoutProfileVisitSlot>(true, false))
    QmSlotPhoto::Release(row->m_UrlLoader.Get());
}
