#pragma once
// What the timeline replies and the timeline store tell the windows that show the feed, the
// hashtag results, an article with its comments, the reader list and the activity list. Each
// is raised at its step of the reply (delivered at once, in the same frame), so the windows'
// reactions keep the routine's order. A wait that a reply leaves raised for a window's next step
// travels as a chain hold: the window keeps it (or passes it on) until its step is done; with
// nobody listening it ends with the raise. Also what the article menu and the reader list were
// opened for, which those windows write when they open and the replies read. The one instance
// lives for the run (windows keep their connections across a login); a login forgets what the
// menus were opened for.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/signal.h"

struct Article;
struct BriefPlayer;
struct Comment;
struct PlayerNotice;

using QmChainHold = std::shared_ptr<QmPacketWaitHold>;

class CDTimelineLists {
 public:
  static CDTimelineLists* Get();

  using Articles = std::vector<std::shared_ptr<Article>>;
  using Ids = std::vector<std::string>;

  // ---- The feed (the timeline store's refreshes, the pages, the share sources)
  void RefreshFeed(bool resetScroll) { m_FeedRefresh.Raise(resetScroll); }
  void AddFeedArticle(const std::shared_ptr<Article>& article, bool resetScroll) { m_FeedArticle.Raise(article, resetScroll); }
  void RemoveArticle(const std::string& articleId) { m_ArticleRemoved.Raise(articleId); }
  // A page of ids for the feed's tab (an empty page ends paging for it), then its bodies.
  void FeedIds(const Ids& ids, QmChainHold chain) { m_FeedIds.Raise(ids, std::move(chain)); }
  void FeedBodies(const Articles& articles, QmChainHold chain) { m_FeedBodies.Raise(articles, std::move(chain)); }
  // Source articles of shares, kept by id for the share rows.
  void ShareSources(const Articles& articles) { m_ShareSources.Raise(articles); }
  // An article of the feed was shared, or a share of one was removed.
  void ShareTargetKept(const std::string& sourceArticleId) { m_ShareTarget.Raise(sourceArticleId); }
  void ShareRemoved(const std::string& removedArticleId) { m_ShareRemoved.Raise(removedArticleId); }
  void ArticleLoveCount(const std::string& articleId, int32_t loveCount) { m_ArticleLove.Raise(articleId, loveCount); }
  rt::Sink<void(bool)> OnFeedRefresh() { return m_FeedRefresh.GetSink(); }
  rt::Sink<void(const std::shared_ptr<Article>&, bool)> OnFeedArticle() { return m_FeedArticle.GetSink(); }
  rt::Sink<void(const std::string&)> OnArticleRemoved() { return m_ArticleRemoved.GetSink(); }
  rt::Sink<void(const Ids&, QmChainHold)> OnFeedIds() { return m_FeedIds.GetSink(); }
  rt::Sink<void(const Articles&, QmChainHold)> OnFeedBodies() { return m_FeedBodies.GetSink(); }
  rt::Sink<void(const Articles&)> OnShareSources() { return m_ShareSources.GetSink(); }
  rt::Sink<void(const std::string&)> OnShareTargetKept() { return m_ShareTarget.GetSink(); }
  rt::Sink<void(const std::string&)> OnShareRemoved() { return m_ShareRemoved.GetSink(); }
  rt::Sink<void(const std::string&, int32_t)> OnArticleLoveCount() { return m_ArticleLove.GetSink(); }

  // ---- The hashtag results and tags
  void TagIds(const Ids& ids, QmChainHold chain) { m_TagIds.Raise(ids, std::move(chain)); }
  void TagBodies(const Articles& articles, QmChainHold chain) { m_TagBodies.Raise(articles, std::move(chain)); }
  void RecommendedTags(const Ids& tags) { m_Tags.Raise(tags); }
  rt::Sink<void(const Ids&, QmChainHold)> OnTagIds() { return m_TagIds.GetSink(); }
  rt::Sink<void(const Articles&, QmChainHold)> OnTagBodies() { return m_TagBodies.GetSink(); }
  rt::Sink<void(const Ids&)> OnRecommendedTags() { return m_Tags.GetSink(); }

  // ---- One article and its comments
  // The article to show (the article window is made for it when it is not yet).
  void OpenArticle(const std::shared_ptr<Article>& article) { m_OpenArticle.Raise(article); }
  // The store's comments changed: the article window shows and rebuilds from the store.
  void RefreshComments(bool resetScroll) { m_CommentsRefresh.Raise(resetScroll); }
  void Comments(const std::vector<std::shared_ptr<Comment>>& comments, int32_t commentCount) {
    m_Comments.Raise(comments, commentCount);
  }
  // A comment was written: the input clears and the first page comes again with it.
  void CommentWritten(int32_t commentNo) { m_CommentWritten.Raise(commentNo); }
  void CommentLoveCount(int32_t commentNo, int32_t loveCount) { m_CommentLove.Raise(commentNo, loveCount); }
  void CommentRemoved(int32_t commentNo) { m_CommentRemoved.Raise(commentNo); }
  rt::Sink<void(const std::shared_ptr<Article>&)> OnOpenArticle() { return m_OpenArticle.OnAsked(); }
  rt::Sink<void(bool)> OnCommentsRefresh() { return m_CommentsRefresh.OnAsked(); }
  rt::Sink<void(const std::vector<std::shared_ptr<Comment>>&, int32_t)> OnComments() { return m_Comments.GetSink(); }
  rt::Sink<void(int32_t)> OnCommentWritten() { return m_CommentWritten.GetSink(); }
  rt::Sink<void(int32_t, int32_t)> OnCommentLoveCount() { return m_CommentLove.GetSink(); }
  rt::Sink<void(int32_t)> OnCommentRemoved() { return m_CommentRemoved.GetSink(); }

  // ---- Readers, notices, shares
  void Readers(const std::vector<std::shared_ptr<BriefPlayer>>& players, int32_t count) { m_Readers.Raise(players, count); }
  void PlayerNotices(const std::vector<std::shared_ptr<PlayerNotice>>& notices) { m_Notices.Raise(notices); }
  // The tutorial reward's share was made (the reward window hides its share button).
  void TutorialRewardShared() { m_TutorialShared.Raise(); }
  rt::Sink<void(const std::vector<std::shared_ptr<BriefPlayer>>&, int32_t)> OnReaders() { return m_Readers.GetSink(); }
  rt::Sink<void(const std::vector<std::shared_ptr<PlayerNotice>>&)> OnPlayerNotices() { return m_Notices.GetSink(); }
  rt::Sink<void()> OnTutorialRewardShared() { return m_TutorialShared.GetSink(); }

  // ---- What the menus were opened for (kept after they close)
  std::string settingArticleId;
  int32_t settingCommentNo = 0;
  std::string readersArticleId;
  int32_t readersCommentNo = 0;

 private:
  rt::Signal<void(bool)> m_FeedRefresh;
  rt::Signal<void(const std::shared_ptr<Article>&, bool)> m_FeedArticle;
  rt::Signal<void(const std::string&)> m_ArticleRemoved;
  rt::Signal<void(const Ids&, QmChainHold)> m_FeedIds;
  rt::Signal<void(const Articles&, QmChainHold)> m_FeedBodies;
  rt::Signal<void(const Articles&)> m_ShareSources;
  rt::Signal<void(const std::string&)> m_ShareTarget;
  rt::Signal<void(const std::string&)> m_ShareRemoved;
  rt::Signal<void(const std::string&, int32_t)> m_ArticleLove;
  rt::Signal<void(const Ids&, QmChainHold)> m_TagIds;
  rt::Signal<void(const Articles&, QmChainHold)> m_TagBodies;
  rt::Signal<void(const Ids&)> m_Tags;
  QmWindowAsk<void(const std::shared_ptr<Article>&)> m_OpenArticle{eQmWindowType::TimeLine_post};
  QmWindowAsk<void(bool)> m_CommentsRefresh{eQmWindowType::TimeLine_post};
  rt::Signal<void(const std::vector<std::shared_ptr<Comment>>&, int32_t)> m_Comments;
  rt::Signal<void(int32_t)> m_CommentWritten;
  rt::Signal<void(int32_t, int32_t)> m_CommentLove;
  rt::Signal<void(int32_t)> m_CommentRemoved;
  rt::Signal<void(const std::vector<std::shared_ptr<BriefPlayer>>&, int32_t)> m_Readers;
  rt::Signal<void(const std::vector<std::shared_ptr<PlayerNotice>>&)> m_Notices;
  rt::Signal<void()> m_TutorialShared;
};
