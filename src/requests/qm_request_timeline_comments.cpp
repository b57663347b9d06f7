// The timeline comment requests: pages, writing, love, lovers, delete, report and hide. Each
// holds CheckOnce for its own request only.

#include "context/timeline/cd_timeline_lists.h"
#include "network/messages/social_records.h"
#include "network/messages/timeline_messages.h"
#include "network/messages/unused_messages.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_social_frame.h"
#include "requests/qm_request_timeline.h"
#include "requests/qm_timeline_mgr.h"

namespace {

CDTimelineLists& Lists() { return *CDTimelineLists::Get(); }

// Raises the wait, sends and suspends until the reply. The hold sits in the coroutine frame, so it
// ends after a success and a failure alike. The handler is a plain function pointer: its lambdas
// can capture nothing and read what they need from the reply or from Lists().
template <class TRes>
rt::Routine SendHeld(std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = SendSocial<TRes>(std::move(message), handler);
  co_await wait;
}

// Fills the two fields that name a comment, so TReq must have articleId and commentNo. A null
// comment leaves both at their defaults, and the callers still send the message.
template <class TReq>
std::shared_ptr<TReq> CommentMessage(const std::shared_ptr<Comment>& comment) {
  auto req = std::make_shared<TReq>();
  if (comment) {
    req->articleId = comment->articleId;
    req->commentNo = comment->commentNo;
  }
  return req;
}

// Delete, report and hide: the row the setting window names goes, the window closes, the box.
template <int32_t Box>
eCommonResponse RemovedByTheSettingWindow(Ref_CmdResult code) {
  // After a failure the row stays and the setting window remains open.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The handlers cannot see which comment was sent, so the row comes from settingCommentNo. It
  // must still name that comment when the reply arrives, and it is read before the window closes.
  Lists().CommentRemoved(Lists().settingCommentNo);
  QmUiServices::CloseWindow(eQmWindowType::TimeLine_Setting);
  SocialBox(Box);
  return eCommonResponse::PassThrough;
}

}  // namespace

rt::Routine QmRequestTimeline::_Timeline_GetTimeLineComments(std::string articleId, int32_t offset) {
  auto req = std::make_shared<GetCommentsReq>();
  req->articleId = articleId;
  req->offset = offset;
  // Comments have a page size of their own, separate from the one used for articles and readers.
  req->limit = QmServerConstants::Get()->TIMELINE_REPLY_LOADING_COUNT();
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // Cleared under the wait and before sending, so the first page fills an empty store. Offset 0
  // starts over, while offset 20 keeps what is loaded. If the request for offset 0 fails, the
  // store stays empty.
  if (offset == 0) QmTimelineMgr::Get()->CommentClear();
  rt::RoutineHandle wait = SendSocial<GetCommentsRes>(req, [](Ref_CmdResult code, GetCommentsRes& res) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    // Without a list the store and its count are left alone. A list that is present but empty is
    // still handed on, together with the count.
    if (res.comments) {
      std::vector<std::shared_ptr<Comment>> comments;
      for (const auto& comment : *res.comments)
        if (comment) comments.push_back(comment);
      // commentCount is the server's figure and can differ from the number of entries collected
      // from this page.
      Lists().Comments(comments, res.commentCount);
    }
    return eCommonResponse::PassThrough;
  });
  co_await wait;
}

rt::Routine QmRequestTimeline::_Timeline_WriteComment(WriteComment com) {
  auto req = std::make_shared<WriteCommentReq>();
  req->articleId = com.articleId;
  req->content = com.content;
  req->commenterNickname = com.commenterNickname;
  req->commenterLevel = com.commenterLevel;
  return SendHeld<WriteCommentRes>(req, [](Ref_CmdResult code, WriteCommentRes& res) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    // The new comment is shown as the server lists it: the first page comes again.
    if (res.comment) Lists().CommentWritten(res.comment->commentNo);
    return eCommonResponse::PassThrough;
  });
}

rt::Routine QmRequestTimeline::_Timeline_LoveComment(std::shared_ptr<Comment> comment, bool loveOrNot) {
  auto req = CommentMessage<LoveCommentReq>(comment);
  // The message is complete before SendHeld gets it, because its handler only judges the result
  // code.
  req->loveOrNot = loveOrNot;
  return SendHeld<LoveCommentRes>(req, [](Ref_CmdResult code, LoveCommentRes&) {
    return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
  });
}

rt::Routine QmRequestTimeline::_Timeline_GetLoveCommentReaders(int32_t offset, std::string articeId, int32_t commentNo) {
  auto req = std::make_shared<GetLoveCommentReadersReq>();
  req->articeId = articeId;
  req->commentNo = commentNo;
  req->offset = offset;
  req->limit = QmServerConstants::Get()->TIMELINE_BODY_LOADING_COUNT();
  return SendHeld<GetLoveCommentReadersRes>(req, [](Ref_CmdResult code, GetLoveCommentReadersRes& res) {
    if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
    // The row to update is the one in readersCommentNo, which must still belong to this request
    // when the reply comes.
    Lists().CommentLoveCount(Lists().readersCommentNo, res.loveCount);
    std::vector<std::shared_ptr<BriefPlayer>> players;
    if (res.players)
      for (const auto& p : *res.players)
        if (p) players.push_back(p);
    // Null players were dropped above, so the count is passed from the reply and not worked out
    // from the list.
    Lists().Readers(players, res.loveCount);
    return eCommonResponse::PassThrough;
  });
}

rt::Routine QmRequestTimeline::_Timeline_DeleteComment(std::shared_ptr<Comment> delComment) {
  return SendHeld<DeleteCommentRes>(CommentMessage<DeleteCommentReq>(delComment), [](Ref_CmdResult code, DeleteCommentRes&) {
    // The box id is a template argument, which lets delete, report and hide share one handler
    // without a capture.
    return RemovedByTheSettingWindow<kTimeline_Delete_Confirm>(code);
  });
}

rt::Routine QmRequestTimeline::_Timeline_ReportComment(std::shared_ptr<Comment> ReportComment) {
  auto req = CommentMessage<ReportCommentReq>(ReportComment);
  // Unlike an article report, which takes its type from the caller, a comment report sends this
  // one fixed type.
  req->reportType = std::string("1");
  return SendHeld<ReportCommentRes>(req, [](Ref_CmdResult code, ReportCommentRes&) {
    return RemovedByTheSettingWindow<kTimeline_Hide_After_Report>(code);
  });
}

rt::Routine QmRequestTimeline::_Timeline_DiscardComment(std::shared_ptr<Comment> DiscardComment) {
  return SendHeld<DiscardCommentRes>(CommentMessage<DiscardCommentReq>(DiscardComment),
                                     [](Ref_CmdResult code, DiscardCommentRes&) {
                                       return RemovedByTheSettingWindow<kTimeline_Hide_Confirm>(code);
                                     });
}
