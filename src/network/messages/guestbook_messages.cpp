/*
 * Gives each guest-book message its field list, naming its base and the members declared in the
 * header. The requests come first, then the responses. social_records.h is included because the
 * responses hold GuestBook and PlayerNotice objects, which the message header only
 * forward-declares.
 */
#include "network/messages/guestbook_messages.h"

#include "network/messages/social_records.h"
#include "runtime/base/members.h"

// A member added to a struct in the header needs an RT_FIELD entry here too, since the list is
// written by hand. The entries follow the order of declaration, which makes a gap easy to spot.
// Messages without fields of their own, such as GetUnreadCountReq, still get a line that names
// just the base.
RT_RECORD(DiscardGuestBookReq, Req_Orvik, RT_FIELD(guestBookId))
RT_RECORD(GetGuestBookReq, Req_Orvik, RT_FIELD(guestBookId))
RT_RECORD(GetGuestBookPlayerNoticeCountReq, Req_Orvik)
RT_RECORD(GetGuestBookPlayerNoticesReq, Req_Orvik, RT_FIELD(offset), RT_FIELD(limit),
          RT_FIELD(beforeDays))
RT_RECORD(GetGuestBooksReq, Req_Orvik, RT_FIELD(hostId), RT_FIELD(offset), RT_FIELD(limit))
RT_RECORD(GetGuestNoticeReq, Req_Orvik, RT_FIELD(hostId))
RT_RECORD(GetUnreadCountReq, Req_Orvik)
RT_RECORD(ModifyGuestBookReq, Req_Orvik, RT_FIELD(guestBookId), RT_FIELD(guestId),
          RT_FIELD(content), RT_FIELD(nickname), RT_FIELD(level))
RT_RECORD(ModifyGuestBookCommentReq, Req_Orvik, RT_FIELD(guestBookId), RT_FIELD(comment))
RT_RECORD(RemoveAllGuestBookReq, Req_Orvik, RT_FIELD(guestBookId))
RT_RECORD(RemoveGuestBookReq, Req_Orvik, RT_FIELD(guestBookId))
RT_RECORD(RemoveGuestBookCommentReq, Req_Orvik, RT_FIELD(guestBookId))
RT_RECORD(ReportGuestBookReq, Req_Orvik, RT_FIELD(guestBookId))
RT_RECORD(WriteGuestBookCommentReq, Req_Orvik, RT_FIELD(guestBookId), RT_FIELD(comment))

RT_RECORD(GetGuestBookPlayerNoticeCountRes, Res_Orvik, RT_FIELD(playerNoticeCount))
RT_RECORD(GetGuestBookPlayerNoticesRes, Res_Orvik, RT_FIELD(playerNotices))
RT_RECORD(GetGuestBookRes, Res_Orvik, RT_FIELD(guestBook))
RT_RECORD(GetGuestBooksRes, Res_Orvik, RT_FIELD(guestBooks))
RT_RECORD(GetGuestNoticeRes, Res_Orvik, RT_FIELD(guestBook))
RT_RECORD(GetUnreadCountRes, Res_Orvik, RT_FIELD(count))
RT_RECORD(ModifyGuestBookCommentRes, Res_Orvik, RT_FIELD(guestBook), RT_FIELD(errCode))
RT_RECORD(ModifyGuestBookRes, Res_Orvik, RT_FIELD(guestBook), RT_FIELD(errCode))
RT_RECORD(RemoveAllGuestBookRes, Res_Orvik)
RT_RECORD(RemoveGuestBookCommentRes, Res_Orvik)
RT_RECORD(RemoveGuestBookRes, Res_Orvik)
RT_RECORD(WriteGuestBookCommentRes, Res_Orvik, RT_FIELD(guestBook), RT_FIELD(errCode))
