/*
 * Turns guest book actions into server requests and passes their successful replies on, mostly to
 * the shared CDGuestBookReplies and for the two counters to CDGuestBook. The public routines fill
 * in a message and return the coroutine of one Send helper, which holds the packet wait and sorts
 * the result codes. Bodies written by the player go through StampOwnWriter before they are turned
 * into JSON. Notice and page requests note the current load number when they are built, so their
 * replies can be matched to the book being read at that time.
 */
#include "requests/qm_request_guest_book.h"

#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/menu/cd_main_menu.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_guest_book.h"
#include "context/user/cd_user.h"
#include "context/timeline/cd_timeline.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/guestbook_messages.h"
#include "network/messages/social_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_social_frame.h"

namespace {

CDGuestBookReplies& Replies() { return *CDGuestBookReplies::Get(); }

using Handler = std::function<eCommonResponse(Ref_CmdResult)>;

// On 200 the reply told, then PassThrough; 100010 shows the box when one is given; any other
// code goes to the default result handling.
template <class TRes>
rt::Routine Send(bool raiseKey, std::shared_ptr<Req_Orvik> message, std::function<void(TRes&)> onSuccess,
                 int32_t leftPlayerBox = 0) {
  // Declared outside the condition so that a raised hold lasts until the coroutine ends. Assigned
  // to a variable inside the if, it would be released before the request was sent. Without
  // raiseKey it stays empty and the request runs with no packet wait.
  QmPacketWaitHold hold;
  if (raiseKey) hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  // The captures are copies, so the event can be moved into the send without depending on this
  // frame.
  QmOrvikEvent<TRes, EventArgs> event = [onSuccess, leftPlayerBox](Ref_CmdResult code, TRes& res, const EventArgs&,
                                                                   const Res_OrvikSubInfo*) {
    if (code == Ref_CmdResult::SUCCESS) {
      if (onSuccess) onSuccess(res);
      return eCommonResponse::PassThrough;
    }
    // Zero means no box. A comment write passes 7141, so a player who has left brings up that
    // message and the reply ends here. A comment removal passes nothing, so the same code falls
    // through to the default handling.
    if (code == Ref_CmdResult::LEAVED_PLAYER && leftPlayerBox != 0) {
      SocialBox(leftPlayerBox);
      return eCommonResponse::PassThrough;
    }
    return eCommonResponse::NextExecute;
  };
  rt::RoutineHandle wait = SendSocial<TRes, EventArgs>(std::move(message), std::move(event), EventArgs{});
  co_await wait;
}

}  // namespace

bool QmRequestGuestBook::Queue(const std::string& name, rt::Routine routine) {
  return QmTask::Get()->Request(QmNamedRoutine{name, std::move(routine)}, false, {}, 100, 0);
}

// Works on its own copy and stamps each field whose source exists. A profile without a nickname
// gives an empty one, whereas a missing profile or level info leaves the caller's value in place.
GuestBookJson QmRequestGuestBook::StampOwnWriter(GuestBookJson gb) {
  if (QmNetwork::IsInstancing()) gb.userId = QmNetwork::Get()->UserID();
  if (const CDUser* user = ClientData::MyUser()) {
    if (user->Profile) gb.nickName = user->Profile->NickName().value_or(std::string());
    if (user->LevelInfo) gb.level = user->LevelInfo->UserLevel();
  }
  return gb;
}

rt::Routine QmRequestGuestBook::GetGuestBookNotice(std::string userId) {
  auto req = std::make_shared<GetGuestNoticeReq>();
  req->hostId = userId;
  // The answer serves the load of the book being read when it was asked.
  const uint32_t load = Replies().Load();
  // The number is captured by value. If the load was 4 when the notice was asked for and is 5 when
  // the answer comes, the answer is still handed over as belonging to 4.
  return Send<GetGuestNoticeRes>(false, req, [load](GetGuestNoticeRes& res) { Replies().Notice(load, res.guestBook); });
}

// The caller chooses the page through offset and limit. Unlike the notice, this request raises the
// packet wait.
rt::Routine QmRequestGuestBook::GetGuestBook(std::string userId, int32_t offset, int32_t limit) {
  auto req = std::make_shared<GetGuestBooksReq>();
  req->hostId = userId;
  req->offset = offset;
  req->limit = limit;
  // Read here and not inside the lambda, which would see the load current at reply time and file
  // an old page under a newer book.
  const uint32_t load = Replies().Load();
  return Send<GetGuestBooksRes>(true, req, [load](GetGuestBooksRes& res) {
    Replies().Page(load, PresentRecords(res.guestBooks));
  });
}

// First half of a chain that refreshes both counters. The second request is queued from the
// success callback, so a failed unread count leaves the activity count unasked.
rt::Routine QmRequestGuestBook::GetGuestBook_UnreadCount() {
  return Send<GetUnreadCountRes>(false, std::make_shared<GetUnreadCountReq>(), [](GetUnreadCountRes& res) {
    if (CDGuestBook* book = CDGuestBook::Get()) book->SetUnreadArticleCount(res.count);
    // Stands outside the context check, so the activity count is requested even when there was no
    // book to store the unread count in.
    Queue("QmRequest.GetGuestBook_ActivityCount", GetGuestBook_ActivityCount());
  });
}

rt::Routine QmRequestGuestBook::GetGuestBook_ActivityCount() {
  return Send<GetGuestBookPlayerNoticeCountRes>(
      false, std::make_shared<GetGuestBookPlayerNoticeCountReq>(), [](GetGuestBookPlayerNoticeCountRes& res) {
        CDGuestBook* book = CDGuestBook::Get();
        if (!book) return;
        book->OnActivityCount(res.playerNoticeCount);
        // The alarm is recounted after the new count is stored, so that the recount can take it
        // in. Without a book both steps are skipped.
        QmRecountSocialAlarm();
      });
}

// The caller moves through the notices by offset alone, while page size and age limit come from
// the server constants. No load number is kept, because these notices are not tied to the book
// being read.
rt::Routine QmRequestGuestBook::GetGuestBookActivity(int32_t offset) {
  auto req = std::make_shared<GetGuestBookPlayerNoticesReq>();
  req->offset = offset;
  req->limit = QmServerConstants::Get()->GUESTBOOK_LOADING_COUNT();
  req->beforeDays = QmServerConstants::Get()->GUESTBOOK_ALARM_KEEP_TIME_DAY();
  return Send<GetGuestBookPlayerNoticesRes>(false, req, [](GetGuestBookPlayerNoticesRes& res) {
    Replies().PlayerNotices(PresentRecords(res.playerNotices));
  });
}

rt::Routine QmRequestGuestBook::GetGuestBookInfo(std::string guestbookId) {
  auto req = std::make_shared<GetGuestBookReq>();
  req->guestBookId = guestbookId;
  // A LEAVED_PLAYER answer shows the profile box. The request runs without a packet wait.
  return Send<GetGuestBookRes>(
      false, req, [](GetGuestBookRes& res) { Replies().Detail(res.guestBook); }, kUser_Profile_Cannot_Open);
}

rt::Routine QmRequestGuestBook::GetGuestBook_Write(std::string hostId, std::string guestId, GuestBookJson gb,
                                                   std::string type, bool isFriend) {
  (void)guestId;  // the writer is the signed-in player, whoever the caller names
  // Stamping comes first because the guest id, level and nickname fields below are copied from the
  // same body as the JSON content. That keeps the two descriptions of the writer equal.
  const GuestBookJson body = StampOwnWriter(std::move(gb));
  auto req = std::make_shared<WriteGuestBookReq>();
  req->hostId = hostId;
  req->guestId = body.userId;
  req->content = body.ToJsonText();
  req->type = type;
  req->level = body.level;
  req->nickname = body.nickName;
  // The flag decides two things. With isFriend true, the reply is told as Friend and a player who
  // has left brings up box 7107. With false, it is told as Own and the box is 0, so that code goes
  // to the default handling.
  const QmGuestBookWriter writer = isFriend ? QmGuestBookWriter::Friend : QmGuestBookWriter::Own;
  return Send<WriteGuestBookRes>(
      true, req, [writer](WriteGuestBookRes& res) { Replies().Written(writer, res.guestBook); },
      isFriend ? kFriend_Cannot_Visit : 0);
}

// The reply object is ignored and Removed carries no id, so listeners learn that a removal
// succeeded but not which entry it was.
rt::Routine QmRequestGuestBook::GetGuestBook_Remove(std::string guestBookId) {
  auto req = std::make_shared<RemoveGuestBookReq>();
  req->guestBookId = guestBookId;
  return Send<RemoveGuestBookRes>(
      true, req, [](RemoveGuestBookRes&) { Replies().Removed(); }, kFriend_Cannot_Visit);
}

// A successful result code does not settle the comment by itself. The reply's own errCode is
// passed along with the entry for the listeners to judge, and the final false marks a new comment
// as opposed to a modified one.
rt::Routine QmRequestGuestBook::GetGuestBook_Comment_Write(std::string guestBookId, GuestBookJson gb) {
  auto req = std::make_shared<WriteGuestBookCommentReq>();
  req->guestBookId = guestBookId;
  req->comment = StampOwnWriter(std::move(gb)).ToJsonText();
  return Send<WriteGuestBookCommentRes>(
      true, req, [](WriteGuestBookCommentRes& res) { Replies().ReplyAnswered(res.guestBook, res.errCode, false); },
      kUser_Profile_Cannot_Open);
}

// Follows the same path as writing a comment, but the true at the end tells listeners that an
// existing comment was changed.
rt::Routine QmRequestGuestBook::GetGuestBook_Comment_Modify(std::string guestBookId, GuestBookJson gb) {
  auto req = std::make_shared<ModifyGuestBookCommentReq>();
  req->guestBookId = guestBookId;
  req->comment = StampOwnWriter(std::move(gb)).ToJsonText();
  return Send<ModifyGuestBookCommentRes>(
      true, req, [](ModifyGuestBookCommentRes& res) { Replies().ReplyAnswered(res.guestBook, res.errCode, true); },
      kUser_Profile_Cannot_Open);
}

rt::Routine QmRequestGuestBook::GetGuestBook_Comment_Remove(std::string guestBookId) {
  auto req = std::make_shared<RemoveGuestBookCommentReq>();
  req->guestBookId = guestBookId;
  return Send<RemoveGuestBookCommentRes>(true, req, [](RemoveGuestBookCommentRes&) { Replies().ReplyRemoved(); });
}

// The reply is read as the plain base type, since nothing but its result code matters here.
// Discarding an entry works the same way.
rt::Routine QmRequestGuestBook::ReportGuestBook(std::string guestBookId) {
  auto req = std::make_shared<ReportGuestBookReq>();
  req->guestBookId = guestBookId;
  return Send<Res_Orvik>(true, req, [](Res_Orvik&) { Replies().Reported(); });
}

rt::Routine QmRequestGuestBook::DiscardGuestBook(std::string guestBookId) {
  auto req = std::make_shared<DiscardGuestBookReq>();
  req->guestBookId = guestBookId;
  return Send<Res_Orvik>(true, req, [](Res_Orvik&) { Replies().Discarded(); });
}

// Stamps the writer as a new entry does, so an edit also refreshes the level and nickname sent
// with it. Modified receives the whole reply, not just its entry, along with whose book was being
// edited. No box is given for a player who has left.
rt::Routine QmRequestGuestBook::GuestBook_Modify(std::string guestbookId, GuestBookJson gb, bool fromFriend) {
  const GuestBookJson body = StampOwnWriter(std::move(gb));
  auto req = std::make_shared<ModifyGuestBookReq>();
  req->guestBookId = guestbookId;
  req->guestId = body.userId;
  req->content = body.ToJsonText();
  req->level = body.level;
  req->nickname = body.nickName;
  const QmGuestBookWriter writer = fromFriend ? QmGuestBookWriter::Friend : QmGuestBookWriter::Own;
  return Send<ModifyGuestBookRes>(true, req,
                                  [writer](ModifyGuestBookRes& res) { Replies().Modified(writer, res); });
}

// One request covers the whole removal. The id given goes out in guestBookId, the same field that
// names a single entry in the other requests.
rt::Routine QmRequestGuestBook::SetGuestBook_RemoveAll(std::string lastBookId) {
  auto req = std::make_shared<RemoveAllGuestBookReq>();
  req->guestBookId = lastBookId;
  return Send<RemoveAllGuestBookRes>(true, req, [](RemoveAllGuestBookRes&) { Replies().RemovedAll(); });
}
