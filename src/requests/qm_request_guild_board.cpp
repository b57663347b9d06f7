/*
 * Builds the guild board's requests and applies their replies. A public method fills a message and
 * hands it to Send or SendFor, which post it through SendSocial and wait; the matching OnRes
 * handler then updates the shared CDGuildBoardLists. A handler returns NextExecute for a code
 * other than SUCCESS, leaving it to the common handling, and PassThrough once it has dealt with
 * the reply. Queue puts a finished routine on QmTask, and writing a comment uses it to chain a
 * reload of the comments.
 */
#include "requests/qm_request_guild_board.h"

#include "context/client_data.h"
#include "context/guild/cd_guild_board.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_guest_book.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/guild_board_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_timeline_mgr.h"

namespace {

// The result of Get is dereferenced at once, so the lists must exist whenever a reply can arrive.
CDGuildBoardLists& Lists() { return *CDGuildBoardLists::Get(); }

// Null while there is no user or the user has no profile; both callers turn that into an empty
// string.
const CDProfile* OwnProfile() {
  const CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}

// Having no profile and having a profile without a guild id both give an empty string, and the
// page requests are then sent with that empty id.
std::string OwnGuildId() {
  const CDProfile* profile = OwnProfile();
  return profile ? profile->GuildID().value_or(std::string()) : std::string();
}

// Parameters are taken by value because the coroutine outlives the call that made it. TRes is
// given by the caller and ties the message to the reply type its handler expects.
template <class TRes>
rt::Routine Send(bool raiseKey, std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  // Declared outside the if so that it lives in the coroutine frame until the reply is in; a hold
  // scoped to the if would end before the send. With raiseKey false it stays empty.
  QmPacketWaitHold hold;
  if (raiseKey) hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = SendSocial<TRes>(std::move(message), handler);
  co_await wait;
}

// A missing list and a list of nulls both come out as an empty page, so handlers can test empty()
// alone and use the entries without null checks. A reply of [a, null, b] gives [a, b].
std::vector<std::shared_ptr<GuildBoard>> Present(const GetGuildBoardsRes& res) {
  std::vector<std::shared_ptr<GuildBoard>> page;
  if (res.guildBoards)
    for (const auto& board : *res.guildBoards)
      if (board) page.push_back(board);
  return page;
}

// Shared by the three article requests, which therefore differ only in their guild id, range, wait
// and handler.
std::shared_ptr<GetGuildBoardsReq> PageMessage(std::string guildId, int32_t offset, int32_t limit) {
  auto req = std::make_shared<GetGuildBoardsReq>();
  req->guildId = std::move(guildId);
  req->offset = offset;
  req->limit = limit;
  return req;
}

eCommonResponse OnRes_GetGuildArticleIds_Orvik(Ref_CmdResult code, GetGuildBoardsRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  std::vector<std::shared_ptr<GuildBoard>> page = Present(res);
  // An empty page is reported as the end of the list, not as a page with nothing in it.
  if (page.empty())
    Lists().PagesEnded();
  else
    Lists().Page(page);
  return eCommonResponse::PassThrough;
}

// The request is the same as for all articles, so the choice of the player's own happens here, on
// the reply.
eCommonResponse OnRes_GetGuildArticleIdsOfAuthor_Orvik(Ref_CmdResult code, GetGuildBoardsRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  std::vector<std::shared_ptr<GuildBoard>> page = Present(res);
  // The end is judged before filtering. If the guild page holds 10 articles and none is the
  // player's, Page gets an empty list and PagesEnded is not called, since later pages may still
  // hold some.
  if (page.empty()) {
    Lists().PagesEnded();
    return eCommonResponse::PassThrough;
  }
  const CDProfile* profile = OwnProfile();
  const std::string own = profile ? profile->UserID().value_or(std::string()) : std::string();
  std::vector<std::shared_ptr<GuildBoard>> mine;
  // The test for an empty own id matters: an article without an author reads as an empty string
  // too, and would otherwise match a player whose id is not known.
  for (const auto& board : page)
    if (!own.empty() && board->authorId.value_or(std::string()) == own) mine.push_back(board);
  Lists().Page(mine);
  return eCommonResponse::PassThrough;
}

// Unlike the two handlers above, an empty page goes to Page like any other and does not report the
// end.
eCommonResponse OnRes_GuildGetArticles_Orvik(Ref_CmdResult code, GetGuildBoardsRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  Lists().Page(Present(res));
  return eCommonResponse::PassThrough;
}

eCommonResponse OnRes_GuildWriteUserArticle_Orvik(Ref_CmdResult code, WriteGuildBoardRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  Lists().ArticleStored(res.guildBoard);
  SocialBox(QmRequestGuildBoard::kTimeline_Write_Success);
  return eCommonResponse::PassThrough;
}

// Success brings nothing to apply, so the reply body is not read.
eCommonResponse OnRes_Guild_PreferArticle_Orvik(Ref_CmdResult code, PreferGuildBoardRes&) {
  return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
}

eCommonResponse OnRes_Guild_RemoveArtic_Orvik(Ref_CmdResult code, RemoveGuildBoardRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The id comes from the reply, not from the request; a reply without one passes an empty string.
  Lists().ArticleRemoved(res.removedGuildBoardId.value_or(std::string()));
  SocialBox(QmRequestGuildBoard::kTimeline_Delete_Confirm);
  return eCommonResponse::PassThrough;
}

eCommonResponse OnRes_Guild_GetComments_Orvik(Ref_CmdResult code, GetGuildBoardCommentsRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // A missing list leaves the shown comments alone, while a present but empty one still goes
  // through with its count.
  if (res.comments) {
    std::vector<std::shared_ptr<Comment>> comments;
    for (const auto& comment : *res.comments)
      if (comment) comments.push_back(comment);
    Lists().CommentPage(comments, res.commentCount);
  }
  return eCommonResponse::PassThrough;
}

// commentNo: the comment the removal was sent for.
eCommonResponse OnRes_Guild_RemoveComment_Orvik(Ref_CmdResult code, DeleteGuildBoardCommentRes&, int32_t commentNo) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The reply is not read, which is why the number has to travel with the request through SendFor.
  Lists().CommentRemoved(commentNo);
  SocialBox(QmRequestGuildBoard::kTimeline_Delete_Confirm);
  return eCommonResponse::PassThrough;
}

// articleId: the article the comment was written to.
eCommonResponse OnRes_Guild_WriteComment_Orvik(Ref_CmdResult code, WriteGuildBoardCommentRes& res,
                                               const std::string& articleId) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // A success without the comment's record changes nothing and queues no reload.
  if (res.comment) {
    Lists().CommentWritten(res.comment->commentNo);
    // The written comment shows through the reloaded first page.
    QmRequestGuildBoard::Queue("QmRequest._Guild_Timeline_GetTimeLineComments",
                               QmRequestGuildBoard::_Guild_Timeline_GetTimeLineComments(articleId, 0));
  }
  return eCommonResponse::PassThrough;
}

// A send whose handler gets what the routine sent (the article, the comment).
template <class TRes, class TArgs>
rt::Routine SendFor(std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&, TArgs),
                    std::decay_t<TArgs> args) {
  // Held by the coroutine frame until the reply has been handled.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // Adapts the plain handler to the event type and drops the sub info it has no use for. The
  // decayed type makes the event keep a value: with TArgs as const std::string&, a std::string is
  // stored, so no reference to the caller's text has to survive the wait.
  QmOrvikEvent<TRes, std::decay_t<TArgs>> event = [handler](Ref_CmdResult code, TRes& res, const std::decay_t<TArgs>& sent,
                                                             const Res_OrvikSubInfo*) { return handler(code, res, sent); };
  rt::RoutineHandle wait = SendSocial<TRes, std::decay_t<TArgs>>(std::move(message), std::move(event), std::move(args));
  co_await wait;
}

}  // namespace

// The name only labels the routine. The result is whatever QmTask answers to the request.
bool QmRequestGuildBoard::Queue(const std::string& name, rt::Routine routine) {
  return QmTask::Get()->Request(QmNamedRoutine{name, std::move(routine)}, false, {}, 100, 0);
}

// Not a coroutine itself, so the unread reset, the guild id and the page size are all settled when
// this is called, even if the returned routine runs later.
rt::Routine QmRequestGuildBoard::_GuildTimeline_GetArticleIds(int32_t offset) {
  if (CDGuestBook* book = CDGuestBook::Get()) book->OnGuildBoardRequested();
  return Send<GetGuildBoardsRes>(
      true, PageMessage(OwnGuildId(), offset, QmServerConstants::Get()->TIMELINE_BODY_LOADING_COUNT()),
      &OnRes_GetGuildArticleIds_Orvik);
}

// The offset runs over the whole guild list, not over the player's own articles. A caller paging
// on must advance by what was fetched, not by what was left after filtering.
rt::Routine QmRequestGuildBoard::_Timeline_GetGuildArticleIdsOfAuthor(int32_t offset) {
  return Send<GetGuildBoardsRes>(
      true, PageMessage(OwnGuildId(), offset, QmServerConstants::Get()->TIMELINE_BODY_LOADING_COUNT()),
      &OnRes_GetGuildArticleIdsOfAuthor_Orvik);
}

// Raises no packet wait, and takes guild and range from the caller instead of the profile and the
// server constants.
rt::Routine QmRequestGuildBoard::_Guild_Timeline_GetArticles(std::string guildId, int32_t offset, int32_t limit) {
  return Send<GetGuildBoardsRes>(false, PageMessage(std::move(guildId), offset, limit), &OnRes_GuildGetArticles_Orvik);
}

// The caller fills the whole message; nothing is checked or added here.
rt::Routine QmRequestGuildBoard::_Guild_Timeline_WriteUserArticle(std::shared_ptr<WriteGuildBoardReq> req) {
  return Send<WriteGuildBoardRes>(true, std::move(req), &OnRes_GuildWriteUserArticle_Orvik);
}

rt::Routine QmRequestGuildBoard::_Guild_Timeline_PreferArticle(std::string articleId, bool Value) {
  auto req = std::make_shared<PreferGuildBoardReq>();
  req->guildBoardId = articleId;
  req->addOrSubtract = Value;
  return Send<PreferGuildBoardRes>(true, req, &OnRes_Guild_PreferArticle_Orvik);
}

rt::Routine QmRequestGuildBoard::_Guild_Timeline_RemoveArticle(std::string articleId) {
  auto req = std::make_shared<RemoveGuildBoardReq>();
  req->guildBoardId = articleId;
  return Send<RemoveGuildBoardRes>(true, req, &OnRes_Guild_RemoveArtic_Orvik);
}

// Written as its own coroutine instead of going through Send because the store has to be emptied
// between raising the wait and sending.
rt::Routine QmRequestGuildBoard::_Guild_Timeline_GetTimeLineComments(std::string articleId, int32_t offset) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // Later offsets must keep the comments already there, as their pages continue the first one.
  if (offset == 0)
    if (QmTimelineMgr* store = QmTimelineMgr::Get()) store->CommentClear();
  auto req = std::make_shared<GetGuildBoardCommentsReq>();
  req->guildBoardId = articleId;
  req->offset = offset;
  req->limit = QmServerConstants::Get()->TIMELINE_REPLY_LOADING_COUNT();
  rt::RoutineHandle wait = SendSocial<GetGuildBoardCommentsRes>(req, &OnRes_Guild_GetComments_Orvik);
  co_await wait;
}

// The article id goes along as its own copy, so the reload after the reply asks for the article
// that was commented, even if another one is open by then.
rt::Routine QmRequestGuildBoard::_Guild_Timeline_WriteComment(WriteComment com) {
  auto req = std::make_shared<WriteGuildBoardCommentReq>();
  req->guildBoardId = com.articleId;
  req->content = com.content;
  return SendFor<WriteGuildBoardCommentRes, const std::string&>(req, &OnRes_Guild_WriteComment_Orvik, com.articleId);
}

rt::Routine QmRequestGuildBoard::_Guild_Timeline_RemoveComment(std::string articleId, int32_t commentNo) {
  auto req = std::make_shared<DeleteGuildBoardCommentReq>();
  req->guildBoardId = articleId;
  req->commentNo = commentNo;
  return SendFor<DeleteGuildBoardCommentRes, int32_t>(req, &OnRes_Guild_RemoveComment_Orvik, commentNo);
}
