/*
 * Declares the payloads for reading, changing and removing guest-book entries and for the notices
 * about them. Each request carries a dovrel_social path and mostly names an entry by its string
 * guestBookId, or a home by hostId. Answers that return an entry hold it as a GuestBook object,
 * while the removal answers are empty. The calls that modify an entry or write a comment also
 * return an errCode next to the entry.
 */
#pragma once
// Messages of the guest book of a player's home: entries, the host's replies, the unread count
// and the guest-book notices. A new entry is written through WriteGuestBookReq
// (network/messages/social_messages.h).

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

// Records of network/messages/social_records.h.
struct GuestBook;
struct PlayerNotice;

// Answered by the bare Res_Orvik.
struct DiscardGuestBookReq : Req_Orvik {
  QM_REQUEST(DiscardGuestBookReq, "dovrel_social://v1/guestbook/discardGuestBook");
  proto::String guestBookId;
};

struct GetGuestBookReq : Req_Orvik {
  QM_REQUEST(GetGuestBookReq, "dovrel_social://v1/guestbook/getGuestBook");
  proto::String guestBookId;
};

struct GetGuestBookPlayerNoticeCountReq : Req_Orvik {
  QM_REQUEST(GetGuestBookPlayerNoticeCountReq,
             "dovrel_social://v1/guestbook/getGuestBookPlayerNoticeCount");
};

struct GetGuestBookPlayerNoticesReq : Req_Orvik {
  QM_REQUEST(GetGuestBookPlayerNoticesReq,
             "dovrel_social://v1/guestbook/getGuestBookPlayerNotices");
  // A page window that the caller moves itself: with limit 20, the second page starts at offset
  // 20. The answer holds no total, which comes from the separate count request.
  int32_t offset = 0;
  int32_t limit = 0;
  int32_t beforeDays = 0;
};

struct GetGuestBooksReq : Req_Orvik {
  QM_REQUEST(GetGuestBooksReq, "dovrel_social://v1/guestbook/getGuestBooks");
  proto::String hostId;
  int32_t offset = 0;
  // Starts at 0, so the struct supplies no page size of its own and the caller has to set one.
  int32_t limit = 0;
};

struct GetGuestNoticeReq : Req_Orvik {
  QM_REQUEST(GetGuestNoticeReq, "dovrel_social://v1/guestbook/getGuestNotice");
  proto::String hostId;
};

struct GetUnreadCountReq : Req_Orvik {
  QM_REQUEST(GetUnreadCountReq, "dovrel_social://v1/guestbook/getUnreadCount");
};

// content: the JSON text of a guest-book body record.
struct ModifyGuestBookReq : Req_Orvik {
  QM_REQUEST(ModifyGuestBookReq, "dovrel_social://v1/guestbook/modifyGuestBook");
  proto::String guestBookId;
  // The writer's id, nickname and level are sent again with the changed content, so fill all of
  // them and not just the text.
  proto::String guestId;
  proto::String content;
  proto::String nickname;
  int32_t level = 0;
};

struct ModifyGuestBookCommentReq : Req_Orvik {
  QM_REQUEST(ModifyGuestBookCommentReq, "dovrel_social://v1/guestbook/modifyGuestBookComment");
  proto::String guestBookId;
  proto::String comment;
};

// Has the same single field as RemoveGuestBookReq; only the path tells the two removals apart, so
// choose the struct with care.
struct RemoveAllGuestBookReq : Req_Orvik {
  QM_REQUEST(RemoveAllGuestBookReq, "dovrel_social://v1/guestbook/removeAllGuestBook");
  proto::String guestBookId;
};

struct RemoveGuestBookReq : Req_Orvik {
  QM_REQUEST(RemoveGuestBookReq, "dovrel_social://v1/guestbook/removeGuestBook");
  proto::String guestBookId;
};

// Takes no comment id: the entry's id is enough, because the reply is addressed through the entry
// it belongs to.
struct RemoveGuestBookCommentReq : Req_Orvik {
  QM_REQUEST(RemoveGuestBookCommentReq, "dovrel_social://v1/guestbook/removeGuestBookComment");
  proto::String guestBookId;
};

// Answered by the bare Res_Orvik.
struct ReportGuestBookReq : Req_Orvik {
  QM_REQUEST(ReportGuestBookReq, "dovrel_social://v1/guestbook/reportGuestBook");
  proto::String guestBookId;
};

struct WriteGuestBookCommentReq : Req_Orvik {
  QM_REQUEST(WriteGuestBookCommentReq, "dovrel_social://v1/guestbook/writeGuestBookComment");
  proto::String guestBookId;
  proto::String comment;
};

struct GetGuestBookPlayerNoticeCountRes : Res_Orvik {
  QM_RESPONSE(GetGuestBookPlayerNoticeCountRes);
  int32_t playerNoticeCount = 0;
};

struct GetGuestBookPlayerNoticesRes : Res_Orvik {
  QM_RESPONSE(GetGuestBookPlayerNoticesRes);
  proto::List<proto::Obj<PlayerNotice>> playerNotices;
};

struct GetGuestBookRes : Res_Orvik {
  QM_RESPONSE(GetGuestBookRes);
  proto::Obj<GuestBook> guestBook;
};

struct GetGuestBooksRes : Res_Orvik {
  QM_RESPONSE(GetGuestBooksRes);
  proto::List<proto::Obj<GuestBook>> guestBooks;
};

struct GetGuestNoticeRes : Res_Orvik {
  QM_RESPONSE(GetGuestNoticeRes);
  // The notice uses the same record as an ordinary entry, so it can be read by the same code.
  proto::Obj<GuestBook> guestBook;
};

struct GetUnreadCountRes : Res_Orvik {
  QM_RESPONSE(GetUnreadCountRes);
  int32_t count = 0;
};

struct ModifyGuestBookCommentRes : Res_Orvik {
  QM_RESPONSE(ModifyGuestBookCommentRes);
  proto::Obj<GuestBook> guestBook;
  // Belongs to this message and is separate from whatever the base carries. Look at it before
  // using guestBook.
  int32_t errCode = 0;
};

struct ModifyGuestBookRes : Res_Orvik {
  QM_RESPONSE(ModifyGuestBookRes);
  proto::Obj<GuestBook> guestBook;
  int32_t errCode = 0;
};

// Nothing is returned about what was removed, so the caller updates its own list from the id it
// sent.
struct RemoveAllGuestBookRes : Res_Orvik {
  QM_RESPONSE(RemoveAllGuestBookRes);
};

struct RemoveGuestBookCommentRes : Res_Orvik {
  QM_RESPONSE(RemoveGuestBookCommentRes);
};

struct RemoveGuestBookRes : Res_Orvik {
  QM_RESPONSE(RemoveGuestBookRes);
};

struct WriteGuestBookCommentRes : Res_Orvik {
  QM_RESPONSE(WriteGuestBookCommentRes);
  proto::Obj<GuestBook> guestBook;
  int32_t errCode = 0;
};
