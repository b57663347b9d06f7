/*
 * Lays out one post with its comments: the article row, a row for more comments, then the comment
 * group. A window marks a request with BeginAsk, turns the reply into an offset with TakeArrival
 * and hands the comments to AddPage. Start must have built the groups first, otherwise no comment
 * rows are attached. LayoutItems mirrors the comment rows, while WriteCommentNo carries a
 * just-written comment's number until the next attach brings it into view.
 */
#include "ui/windows/timeline/qm_comment_page_list.h"

#include "context/social/cd_friend.h"
#include "network/messages/social_records.h"
#include "ui_base/kit/qm_ui_layout_rows.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

// A block in either direction hides the comment, as does the player's own report or discard mark.
bool QmCommentPageList::IsSkipped(const Comment& comment) {
  const std::string author = comment.playerId.value_or("");
  if (CDFriend* friends = CDFriend::Get())
    if (friends->IsBlockOrvikFriend(author) || friends->IsBlockerOrvikFriend(author)) return true;
  return comment.preferenceType == ReadingHistory::PreferenceType::REPORT ||
         comment.preferenceType == ReadingHistory::PreferenceType::DISCARD;
}

void QmCommentPageList::Start(QmUILayoutScrollView* sv, QmLayoutRowType articleRow,
                              std::shared_ptr<QmUILayoutItem::DrawData> article, QmLayoutRowType moreRow,
                              std::shared_ptr<QmUILayoutItem::DrawData> more) {
  // The paging state is reset before the view is tested, so it starts afresh even without a scroll
  // view.
  LayoutItems.clear();
  asked_.reset();
  Nextoffset = 0;
  WriteCommentNo = -1;
  if (!sv) return;
  sv->ClearLayout(false);
  sv->ShowPositionToStartPosition();
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  if (sv->MainTopSpace() > 0) sv->AddSpace(0, sv->MainTopSpace());
  // Builds one row in a vertical group of its own and returns the group, which allows the whole
  // row to be hidden later, as AddPage does with the row for more comments.
  auto line = [&](const char* group, const char* row, QmLayoutRowType type,
                  std::shared_ptr<QmUILayoutItem::DrawData> data, std::shared_ptr<QmUILayoutItem>& item) {
    auto g = sv->BeginVertical(group, eQmLayoutAlign::Center);
    sv->BeginHorizontal(row, eQmLayoutAlign::TopLeft);
    if (sv->MainLeftSpace() > 0) sv->AddSpace(sv->MainLeftSpace(), 0);
    item = sv->AddItem(type, std::move(data));
    if (sv->MainRightSpace() > 0) sv->AddSpace(sv->MainRightSpace(), 0);
    sv->EndHorizontal();
    sv->EndVertical();
    return g;
  };
  VerticalGroupArticle =
      line("TimelinePost_BeginVertical Article", "TimelinePost_BeginHorizontal Article", articleRow, std::move(article),
           LayoutItemArticle);
  VerticalGroupCommentMore = line("TimelinePost_BeginVertical COMMENT_MORE", "TimelinePost_BeginHorizontal COMMENT_MORE",
                                  moreRow, std::move(more), CommentMoreLayoutItem);
  VerticalGroup = sv->BeginVertical("Timeline_Post_BeginVertical Comment", eQmLayoutAlign::Center);
  sv->EndVertical();
  if (sv->MainBottomSpace() > 0) sv->AddSpace(0, sv->MainBottomSpace());
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  sv->ApplyStartPosition();
}

void QmCommentPageList::Clear(QmUILayoutScrollView* sv) {
  LayoutItems.clear();
  LayoutItemArticle.reset();
  CommentMoreLayoutItem.reset();
  VerticalGroup.reset();
  VerticalGroupArticle.reset();
  VerticalGroupCommentMore.reset();
  if (sv) sv->ClearLayout(false);
}

bool QmCommentPageList::BeginAsk(int32_t offset) {
  // One page request at a time: a second ask is refused until TakeArrival has cleared the first.
  if (asked_) return false;
  asked_ = offset;
  return true;
}

std::optional<int32_t> QmCommentPageList::TakeArrival() {
  std::optional<int32_t> offset = asked_;
  asked_.reset();
  // A reply nobody asked for is taken as the first page when a written comment waits to be shown;
  // otherwise the result is empty and the caller has no page to add.
  if (!offset && WriteCommentNo != -1) offset = 0;
  return offset;
}

void QmCommentPageList::AddPage(QmUILayoutScrollView* sv, const std::vector<std::shared_ptr<Comment>>& comments,
                                int32_t offset, int32_t pageSize) {
  // Moves on by the page size, not by the number received: offset 20 with a size of 10 gives 30,
  // even if 4 comments came.
  Nextoffset = offset + pageSize;
  // Offset 0 means a fresh list, so the old rows go before the new ones are attached.
  if (offset == 0) {
    LayoutItems.clear();
    if (VerticalGroup) VerticalGroup->DetachChildAll();
  }
  // A short page is the last one. The count includes comments that will be skipped, so blocked
  // authors do not end the paging early. A full last page leaves the row on until the next, empty
  // page.
  if (static_cast<int32_t>(comments.size()) < pageSize && VerticalGroupCommentMore) VerticalGroupCommentMore->SetActive(false);
  if (!sv || !VerticalGroup) return;
  Attach(sv, comments);
}

void QmCommentPageList::Rebuild(QmUILayoutScrollView* sv, const std::vector<std::shared_ptr<Comment>>& comments) {
  // Replaces the rows only; the next offset and the row for more comments stay as they are.
  LayoutItems.clear();
  if (VerticalGroup) VerticalGroup->DetachChildAll();
  if (!sv || !VerticalGroup) return;
  Attach(sv, comments);
}

void QmCommentPageList::Attach(QmUILayoutScrollView* sv, const std::vector<std::shared_ptr<Comment>>& comments) {
  for (const auto& comment : comments) {
    if (!comment || IsSkipped(*comment)) continue;
    // Each row goes in at the top of the group, while LayoutItems grows at its end: comments A, B,
    // C appear as C, B, A on screen. Later pages therefore land above the earlier ones, right
    // under the row for more comments.
    LayoutItems.push_back(
        QmUILayoutRows::AttachSpaced(*sv, VerticalGroup, "TimelinePost_BeginHorizontal Comment", 0, commentRow_, makeRow_(comment)));
  }
  sv->RefreshScrollView(true, false);
  if (WriteCommentNo == -1) return;
  // The comment just written comes into view at the bottom edge.
  for (const auto& item : LayoutItems) {
    auto comment = commentOf_(*item);
    if (!comment || comment->commentNo != WriteCommentNo) continue;
    sv->FocusLayoutRect(item, eQmLayoutAlign::Bottom, 0);
    break;
  }
  // Cleared even when the comment was not found, so a later page does not make the view jump.
  WriteCommentNo = -1;
}

void QmCommentPageList::Drop(size_t index) {
  std::shared_ptr<QmUILayoutItem> item = LayoutItems[index];
  LayoutItems.erase(LayoutItems.begin() + static_cast<std::ptrdiff_t>(index));
  // The line is read before the item is detached from it, then removed too, or its spacing would
  // stay as a gap. The local pointer keeps the item alive after the erase. The index must be
  // within LayoutItems.
  std::shared_ptr<QmUILayoutRect> line = item->mParent();
  item->Detach();
  if (line) line->Detach();
}

bool QmCommentPageList::Remove(QmUILayoutScrollView* sv, int32_t commentNo) {
  for (size_t i = 0; i < LayoutItems.size(); ++i) {
    auto comment = commentOf_(*LayoutItems[i]);
    // Stops at the first match; without one, the layout is not refreshed and the result is false.
    if (!comment || comment->commentNo != commentNo) continue;
    Drop(i);
    if (sv) sv->RefreshScrollView(true, false);
    return true;
  }
  return false;
}

void QmCommentPageList::RemoveWhere(QmUILayoutScrollView* sv, const std::function<bool(const Comment&)>& picks) {
  // Walks backwards because Drop erases from the list being walked. The layout is refreshed once,
  // after all drops.
  for (size_t i = LayoutItems.size(); i-- > 0;) {
    auto comment = commentOf_(*LayoutItems[i]);
    if (comment && picks(*comment)) Drop(i);
  }
  if (sv) sv->RefreshScrollView(true, false);
}

// Returns a new list in LayoutItems order, so it can be given to Rebuild, which clears LayoutItems
// before it reads its input.
std::vector<std::shared_ptr<Comment>> QmCommentPageList::Comments() const {
  std::vector<std::shared_ptr<Comment>> out;
  for (const auto& item : LayoutItems)
    if (auto comment = commentOf_(*item)) out.push_back(comment);
  return out;
}
