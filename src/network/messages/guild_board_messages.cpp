/*
 * Supplies the field lists for the guild-board post and its messages, and the names of the post's
 * state values. GuildBoard names BriefPlayer as its base, so only its own members are listed here.
 */
#include "network/messages/guild_board_messages.h"

#include "runtime/base/members.h"

// Uses the same member macro as the enum's declaration, so a state added to that macro reaches
// both places. New struct members, by contrast, must be added by hand to the RT_FIELD lists below.
RT_ENUM_NAMES(GuildBoard::State, GUILD_BOARD_STATE_MEMBERS)

RT_RECORD(GuildBoard, BriefPlayer, RT_FIELD(guildBoardId), RT_FIELD(guildId), RT_FIELD(authorId),
          RT_FIELD(state), RT_FIELD(content), RT_FIELD(loveCount), RT_FIELD(commentCount),
          RT_FIELD(regTime), RT_FIELD(modTime), RT_FIELD(preferenceType), RT_FIELD(commentYn))

RT_RECORD(WriteGuildBoardCommentReq, Req_Orvik, RT_FIELD(guildBoardId), RT_FIELD(content))
RT_RECORD(DeleteGuildBoardCommentReq, Req_Orvik, RT_FIELD(guildBoardId), RT_FIELD(commentNo))
RT_RECORD(GetGuildBoardCommentsReq, Req_Orvik, RT_FIELD(guildBoardId), RT_FIELD(offset),
          RT_FIELD(limit))
RT_RECORD(GetGuildBoardsReq, Req_Orvik, RT_FIELD(guildId), RT_FIELD(offset), RT_FIELD(limit))
RT_RECORD(PreferGuildBoardReq, Req_Orvik, RT_FIELD(guildBoardId), RT_FIELD(addOrSubtract))
RT_RECORD(RemoveGuildBoardReq, Req_Orvik, RT_FIELD(guildBoardId))
RT_RECORD(WriteGuildBoardReq, Req_Orvik, RT_FIELD(guildId), RT_FIELD(content))
RT_RECORD(DeleteGuildBoardCommentRes, Res_Orvik)
RT_RECORD(GetGuildBoardCommentsRes, Res_Orvik, RT_FIELD(comments), RT_FIELD(commentCount))
RT_RECORD(GetGuildBoardsRes, Res_Orvik, RT_FIELD(guildBoards))
RT_RECORD(PreferGuildBoardRes, Res_Orvik)
RT_RECORD(RemoveGuildBoardRes, Res_Orvik, RT_FIELD(removedGuildBoardId))
RT_RECORD(WriteGuildBoardCommentRes, Res_Orvik, RT_FIELD(comment))
RT_RECORD(WriteGuildBoardRes, Res_Orvik, RT_FIELD(guildBoard))
