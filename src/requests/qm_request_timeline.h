#pragma once
// The timeline article requests: paging by id and fetching bodies, one article, writing
// game-feed and user articles, removing, loving, reporting and hiding articles, their lovers and
// sharers, and the recommended hashtags. An id page keeps its wait raised for the body request
// that follows as a chain hold handed to the window; every other reply lets go of it. Main
// thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/qm_network.h"
#include "context/timeline/cd_timeline_lists.h"
#include "requests/qm_timeline_windows.h"
#include "runtime/engine/routine.h"

struct Comment;
struct WriteComment;
struct WriteGameFeedArticle;
struct WriteUserArticleReq;

class QmRequestTimeline {
 public:
  static constexpr int32_t kTimeline_Write_Failed = 7080;
  static constexpr int32_t kTimeline_Write_Success = 7079;
  static constexpr int32_t kTimeline_Delete_Confirm = 7084;
  static constexpr int32_t kTimeline_Hide_After_Report = 7172;
  static constexpr int32_t kTimeline_Hide_Confirm = 7087;

  // Which window asked for the bodies (CDTimeline's UI type).
  enum class eUIType : int32_t { Main = 0, Tag = 1, Post = 2 };

  static rt::Routine _Timeline_GetArticleIds(int32_t offset);
  static rt::Routine _Timeline_GetArticleIdsOfAuthor(int32_t offset);
  static rt::Routine _Timeline_GetArticleIdsByHashTagReq(std::string hashTag, int32_t offset);
  // chain: the wait of the id request (none for the own-articles tab); the body reply hands it on
  // or lets go of it. The window that asks names itself (uiType) with the request, so a reply
  // never reaches the other window.
  static rt::Routine _Timeline_GetArticles(std::vector<std::string> articleIds, bool bShareArticle,
                                           eUIType uiType = eUIType::Main, QmChainHold chain = nullptr);
  // chain: a wait handed on by the routine that queued this one (a read notice); kept to the end.
  static rt::Routine _Timeline_GetArticle(std::string contentId, QmChainHold chain = nullptr);
  static rt::Routine _Timeline_WriteGameFeedArticle(WriteGameFeedArticle Article);
  static rt::Routine _Timeline_WriteUserArticle(std::shared_ptr<WriteUserArticleReq> req);
  static rt::Routine _Timeline_RemoveArticle(std::string articleId);
  // The row shows its new love before the request; a failure is not rolled back.
  static rt::Routine _Timeline_PreferArticle(std::string articleId, bool Value);
  static rt::Routine _Timeline_ReportArticle(std::string articleId, std::string reportType);
  static rt::Routine _Timeline_DiscardArticle(std::string articleId);
  static rt::Routine _Timeline_GetLoveReaderIds(std::string articeId);
  static rt::Routine _Timeline_GetLoveReaders(int32_t offset, std::string articeId);
  static rt::Routine _Timeline_GetSharingReaders(int32_t offset, std::string articeId);
  static rt::Routine _Timeline_GetRecommendHashTagsReq();

  // ---- Comments ----
  static rt::Routine _Timeline_WriteComment(WriteComment com);
  // Offset 0 empties the store's comments before the request.
  static rt::Routine _Timeline_GetTimeLineComments(std::string articleId, int32_t offset);
  static rt::Routine _Timeline_LoveComment(std::shared_ptr<Comment> comment, bool loveOrNot);
  static rt::Routine _Timeline_GetLoveCommentReaders(int32_t offset, std::string articeId, int32_t commentNo);
  static rt::Routine _Timeline_DeleteComment(std::shared_ptr<Comment> delComment);
  static rt::Routine _Timeline_ReportComment(std::shared_ptr<Comment> ReportComment);
  static rt::Routine _Timeline_DiscardComment(std::shared_ptr<Comment> DiscardComment);

  // ---- Player notices ----
  static rt::Routine _Timeline_GetPlayerNoticeCount();
  static rt::Routine _Timeline_GetPlayerNotices(int32_t offest);
  // After a 200 the wait goes on to the article the notice is about, unless a guest-book window
  // shows.
  static rt::Routine _Timeline_ReadPlayerNotice(int64_t noticeSeq);
  static rt::Routine _Guestbook_ReadPlayerNotice(int64_t noticeSeq);
  static rt::Routine _Timeline_DeletePlayerNotice(int64_t noticeSeq);

  // Queues a routine of this Part under its own name (allowSameName false).
  static bool Queue(const std::string& name, rt::Routine routine);
  // The language a game-feed article is written in: the client's current language.
  static std::string CurrentLanguageCode();
};
