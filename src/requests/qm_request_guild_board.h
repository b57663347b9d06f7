#pragma once
// The guild board: pages of a guild's articles (all, or the player's own filtered from the same
// pages), writing, liking and removing articles, and the comments of one article. Guild pages
// always go to the guild board's own article list, whatever the player timeline windows last
// set. Every routine lets its wait go after its reply. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct Comment;
struct GuildBoard;
struct WriteComment;
struct WriteGuildBoardCommentRes;
struct WriteGuildBoardReq;

// The guild board windows, as the replies reach them. The fallback shows nothing and has no
// open article.
class IQmGuildBoardWindows {
 public:
  virtual ~IQmGuildBoardWindows() = default;
  // Sorts the page, keeps the articles neither reported nor discarded, adds them to the board's
  // article list and appends their rows.
  virtual void GetShareArticles(const std::vector<std::shared_ptr<GuildBoard>>& page) = 0;
  // A page that brought no article: the list it was asked for has no more pages.
  virtual void Timeline_GetArticles(const std::vector<std::string>& articleIds) = 0;
  // A new article as the first row, the visible position kept.
  virtual void AddArticleFirst(const std::shared_ptr<GuildBoard>& article) = 0;
  virtual void RemoveLayoutItem(const std::string& guildBoardId) = 0;
  virtual bool IsPostShown() const = 0;
  virtual void ClosePost() = 0;
  virtual void CloseSetting() = 0;
  // The open article's comments; a first page empties the rows.
  virtual void AddComment(const std::vector<std::shared_ptr<Comment>>& comments) = 0;
  virtual void RefreshArticleCommentCount(int32_t commentCount) = 0;
  virtual void InputClear() = 0;
  virtual void SetWriteCommentNo(int32_t commentNo) = 0;
  // The guildBoardId of the open article; empty when none.
  virtual std::string OpenArticleId() const = 0;
  // The comment the setting window was opened for (it keeps it after closing).
  virtual int32_t SettingCommentNo() const = 0;
  // Drops that comment's row and lowers the open article's count by one.
  virtual void RemoveComment(int32_t commentNo) = 0;
};
rt::Seam<IQmGuildBoardWindows>& GuildBoardWindowsSeam();

class QmRequestGuildBoard {
 public:
  static constexpr int32_t kTimeline_Write_Success = 7079;
  static constexpr int32_t kTimeline_Delete_Confirm = 7084;

  // Resets the guild's unread count before it sends.
  static rt::Routine _GuildTimeline_GetArticleIds(int32_t offset);
  static rt::Routine _Timeline_GetGuildArticleIdsOfAuthor(int32_t offset);
  static rt::Routine _Guild_Timeline_GetArticles(std::string guildId, int32_t offset, int32_t limit);
  static rt::Routine _Guild_Timeline_WriteUserArticle(std::shared_ptr<WriteGuildBoardReq> req);
  // The row shows its new like before the request; a failure is not rolled back.
  static rt::Routine _Guild_Timeline_PreferArticle(std::string articleId, bool Value);
  static rt::Routine _Guild_Timeline_RemoveArticle(std::string articleId);
  // Offset 0 empties the store's comments before the request.
  static rt::Routine _Guild_Timeline_GetTimeLineComments(std::string articleId, int32_t offset);
  static rt::Routine _Guild_Timeline_WriteComment(WriteComment com);
  static rt::Routine _Guild_Timeline_RemoveComment(std::string articleId, int32_t commentNo);

  static eCommonResponse OnRes_Guild_WriteComment_Orvik(Ref_CmdResult code, WriteGuildBoardCommentRes& res);
  static bool Queue(const std::string& name, rt::Routine routine);
};
