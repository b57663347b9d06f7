#pragma once
// The list of an article window (the timeline's and the guild board's): the article row, the
// more-comments row and the comments, page by page, each page read upwards above the earlier
// ones. A page moves the next offset only once it arrived, so a failed or refused page is asked
// again; the first page replaces the rows. Comments of players the player blocks, or who block
// the player, and comments the player reported or discarded get no row (they count in the page
// size that decides whether more may follow).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui_base/kit/qm_ui_layout.h"

struct Comment;
class QmUILayoutScrollView;

class QmCommentPageList {
 public:
  using MakeRow = std::function<std::shared_ptr<QmUILayoutItem::DrawData>(const std::shared_ptr<Comment>&)>;
  using CommentOf = std::function<std::shared_ptr<Comment>(const QmUILayoutItem&)>;

  QmCommentPageList(QmLayoutRowType commentRow, MakeRow makeRow, CommentOf commentOf)
      : commentRow_(commentRow), makeRow_(std::move(makeRow)), commentOf_(std::move(commentOf)) {}

  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItems;
  std::shared_ptr<QmUILayoutItem> LayoutItemArticle, CommentMoreLayoutItem;
  std::shared_ptr<QmUILayoutGroup> VerticalGroup, VerticalGroupArticle, VerticalGroupCommentMore;
  int32_t Nextoffset = 0;
  int32_t WriteCommentNo = -1;

  // A fresh list for one article: the skeleton and no page asked.
  void Start(QmUILayoutScrollView* sv, QmLayoutRowType articleRow, std::shared_ptr<QmUILayoutItem::DrawData> article,
             QmLayoutRowType moreRow, std::shared_ptr<QmUILayoutItem::DrawData> more);
  void Clear(QmUILayoutScrollView* sv);

  // One page out at a time: false while one is.
  bool BeginAsk(int32_t offset);
  // The page's routine ended (arrived or not).
  void AskEnded() { asked_.reset(); }
  // The offset a page that arrives now answers; none for a page nobody asked (the page a
  // comment write reloads counts as the first).
  std::optional<int32_t> TakeArrival();
  void AddPage(QmUILayoutScrollView* sv, const std::vector<std::shared_ptr<Comment>>& comments, int32_t offset,
               int32_t pageSize);
  // Rebuilds the comment rows from a whole list (in its order, read upwards).
  void Rebuild(QmUILayoutScrollView* sv, const std::vector<std::shared_ptr<Comment>>& comments);
  // Drops the first row of that number; true when there was one.
  bool Remove(QmUILayoutScrollView* sv, int32_t commentNo);
  // Drops every row whose comment the test picks.
  void RemoveWhere(QmUILayoutScrollView* sv, const std::function<bool(const Comment&)>& picks);
  std::vector<std::shared_ptr<Comment>> Comments() const;

  static bool IsSkipped(const Comment& comment);

 private:
  void Attach(QmUILayoutScrollView* sv, const std::vector<std::shared_ptr<Comment>>& comments);
  void Drop(size_t index);

  QmLayoutRowType commentRow_;
  MakeRow makeRow_;
  CommentOf commentOf_;
  std::optional<int32_t> asked_;
};
