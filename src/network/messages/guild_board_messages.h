/*
 * Declares the guild-board post and the messages that list, write, prefer and remove posts and
 * their comments. Posts are fetched by guildId, and the guildBoardId of a post then addresses the
 * comment, preference and removal requests. Writing returns the created record, whereas deleting a
 * comment or setting a preference returns no fields.
 */
#pragma once
// Messages of a guild's board: posts of a guild, writing, loving and removing posts, and their
// comments (the timeline's Comment records, whose articleId holds the post's id).

#include <cstdint>

#include "network/messages/catalogue_pattern.h"
// BriefPlayer (the base of GuildBoard) and ReadingHistory::PreferenceType.
#include "network/messages/social_records.h"

// One list feeds both the enum below and its name table in the source file. It must stand before
// GuildBoard, which expands it.
#define GUILD_BOARD_STATE_MEMBERS(X) X(NORMAL, 0) X(DELETED, 1)

// A post on the guild board.
struct GuildBoard : BriefPlayer {
  QM_RECORD(GuildBoard);
  RT_NESTED_ENUM(State, int32_t, GUILD_BOARD_STATE_MEMBERS);
  proto::String guildBoardId;
  proto::String guildId;
  proto::String authorId;
  // Value-initialised to 0, so a fresh post is NORMAL until data says otherwise.
  State state{};
  proto::String content;
  int32_t loveCount = 0;
  int32_t commentCount = 0;
  int64_t regTime = 0;
  int64_t modTime = 0;
  ReadingHistory::PreferenceType preferenceType{};
  bool commentYn = false;
};

struct WriteGuildBoardCommentReq : Req_Orvik {
  // This path writes guildBoard with a capital B, while the other six requests here use
  // guildboard, so a shared prefix would not match them all.
  QM_REQUEST(WriteGuildBoardCommentReq, "dovrel_game://v1/guildBoard/comment/writeComment");
  proto::String guildBoardId;
  proto::String content;
};

struct DeleteGuildBoardCommentReq : Req_Orvik {
  QM_REQUEST(DeleteGuildBoardCommentReq, "dovrel_game://v1/guildboard/comment/deleteComment");
  proto::String guildBoardId;
  // A comment is addressed by the post's id together with this number, not by an id of its own.
  int32_t commentNo = 0;
};

struct GetGuildBoardCommentsReq : Req_Orvik {
  QM_REQUEST(GetGuildBoardCommentsReq, "dovrel_game://v1/guildboard/comment/getComments");
  proto::String guildBoardId;
  int32_t offset = 0;
  int32_t limit = 0;
};

struct GetGuildBoardsReq : Req_Orvik {
  QM_REQUEST(GetGuildBoardsReq, "dovrel_game://v1/guildboard/getGuildBoards");
  proto::String guildId;
  int32_t offset = 0;
  int32_t limit = 0;
};

struct PreferGuildBoardReq : Req_Orvik {
  QM_REQUEST(PreferGuildBoardReq, "dovrel_game://v1/guildboard/preferGuildBoard");
  proto::String guildBoardId;
  // One flag covers both directions, so giving and withdrawing a preference use the same request.
  bool addOrSubtract = false;
};

struct RemoveGuildBoardReq : Req_Orvik {
  QM_REQUEST(RemoveGuildBoardReq, "dovrel_game://v1/guildboard/removeGuildBoard");
  proto::String guildBoardId;
};

struct WriteGuildBoardReq : Req_Orvik {
  QM_REQUEST(WriteGuildBoardReq, "dovrel_game://v1/guildboard/writeGuildBoard");
  proto::String guildId;
  proto::String content;
};

struct DeleteGuildBoardCommentRes : Res_Orvik {
  QM_RESPONSE(DeleteGuildBoardCommentRes);
};

struct GetGuildBoardCommentsRes : Res_Orvik {
  QM_RESPONSE(GetGuildBoardCommentsRes);
  proto::List<proto::Obj<Comment>> comments;
  // Comes beside the page of comments, so it need not equal the length of the list.
  int32_t commentCount = 0;
};

struct GetGuildBoardsRes : Res_Orvik {
  QM_RESPONSE(GetGuildBoardsRes);
  proto::List<proto::Obj<GuildBoard>> guildBoards;
};

// Brings back no new loveCount, so the caller has to adjust its copy or fetch the posts again.
struct PreferGuildBoardRes : Res_Orvik {
  QM_RESPONSE(PreferGuildBoardRes);
};

struct RemoveGuildBoardRes : Res_Orvik {
  QM_RESPONSE(RemoveGuildBoardRes);
  proto::String removedGuildBoardId;
};

struct WriteGuildBoardCommentRes : Res_Orvik {
  QM_RESPONSE(WriteGuildBoardCommentRes);
  proto::Obj<Comment> comment;
};

struct WriteGuildBoardRes : Res_Orvik {
  QM_RESPONSE(WriteGuildBoardRes);
  proto::Obj<GuildBoard> guildBoard;
};
