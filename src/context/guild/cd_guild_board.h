#pragma once
// What the guild board replies tell the guild board windows: the board's pages (an empty page
// ends paging for the tab it was asked for), a post stored or removed, and the open post's
// comments, a comment written or removed. Each is raised at its step of the reply (delivered at
// once, in the same frame), so the windows' reactions keep the reply's order. The board hears
// while it shows; the post and the composer hear for their life (a page arriving after the post
// closed shows it again). The one instance lives for the run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"

struct Comment;
struct GuildBoard;

class CDGuildBoardLists {
 public:
  static CDGuildBoardLists* Get();

  using Boards = std::vector<std::shared_ptr<GuildBoard>>;
  using Comments = std::vector<std::shared_ptr<Comment>>;

  // ---- The board
  // A page that brought posts (for the own tab: the player's posts of it, maybe none).
  void Page(const Boards& page) { m_Page.Raise(page); }
  // A page that brought no post: the tab it was asked for has no more pages.
  void PagesEnded() { m_PagesEnded.Raise(); }
  // A post stored: the board's first row; the composer closes.
  void ArticleStored(const std::shared_ptr<GuildBoard>& article) { m_ArticleStored.Raise(article); }
  // A post removed: the post and the menu close where they show, its row leaves the board.
  void ArticleRemoved(const std::string& guildBoardId) { m_ArticleRemoved.Raise(guildBoardId); }
  rt::Sink<void(const Boards&)> OnPage() { return m_Page.GetSink(); }
  rt::Sink<void()> OnPagesEnded() { return m_PagesEnded.GetSink(); }
  rt::Sink<void(const std::shared_ptr<GuildBoard>&)> OnArticleStored() { return m_ArticleStored.GetSink(); }
  rt::Sink<void(const std::string&)> OnArticleRemoved() { return m_ArticleRemoved.GetSink(); }

  // ---- The open post
  // A page of comments (a first page empties the rows) with the post's comment count.
  void CommentPage(const Comments& comments, int32_t commentCount) { m_Comments.Raise(comments, commentCount); }
  // A comment was written: the input clears (the first page comes again with it).
  void CommentWritten(int32_t commentNo) { m_CommentWritten.Raise(commentNo); }
  // A comment removed: its row leaves the post, which counts one less; the menu closes.
  void CommentRemoved(int32_t commentNo) { m_CommentRemoved.Raise(commentNo); }
  rt::Sink<void(const Comments&, int32_t)> OnCommentPage() { return m_Comments.GetSink(); }
  rt::Sink<void(int32_t)> OnCommentWritten() { return m_CommentWritten.GetSink(); }
  rt::Sink<void(int32_t)> OnCommentRemoved() { return m_CommentRemoved.GetSink(); }

 private:
  rt::Signal<void(const Boards&)> m_Page;
  rt::Signal<void()> m_PagesEnded;
  rt::Signal<void(const std::shared_ptr<GuildBoard>&)> m_ArticleStored;
  rt::Signal<void(const std::string&)> m_ArticleRemoved;
  rt::Signal<void(const Comments&, int32_t)> m_Comments;
  rt::Signal<void(int32_t)> m_CommentWritten;
  rt::Signal<void(int32_t)> m_CommentRemoved;
};
