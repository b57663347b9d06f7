/*
 * Describes the fields of the timeline messages to the runtime, one RT_RECORD for each request and
 * response struct of the header. Each entry names the struct, its base, Req_Orvik or Res_Orvik,
 * and then its own members in the order of declaration. The requests come first and the responses
 * after them. social_records.h supplies the full definitions of Article, BriefPlayer, Comment and
 * PlayerNotice, which the messages header only forward-declares and which the listed fields hold
 * through proto::Obj.
 */
#include "network/messages/timeline_messages.h"

#include "network/messages/social_records.h"
#include "runtime/base/members.h"

// A field named here has to exist in the struct under exactly the same spelling, so articeId and
// tagePlayerIds can only be renamed in both places at once. A member added to the header needs its
// RT_FIELD here to be part of the description. An entry without fields, such as
// GetRecommendHashTagsReq or LoveCommentRes, still records the struct and its base.
// DiscardCommentReq has no response entry beside it, because it is answered by the base response
// itself.
RT_RECORD(DiscardArticleReq, Req_Orvik, RT_FIELD(articleId))
RT_RECORD(GetArticleReq, Req_Orvik, RT_FIELD(readerId), RT_FIELD(articleId))
RT_RECORD(GetArticleIdsReq, Req_Orvik, RT_FIELD(readerId), RT_FIELD(socialReadTime),
          RT_FIELD(offset), RT_FIELD(limit))
RT_RECORD(GetArticleIdsByHashTagReq, Req_Orvik, RT_FIELD(readerId), RT_FIELD(socialReadTime),
          RT_FIELD(hashTag), RT_FIELD(offset), RT_FIELD(limit))
RT_RECORD(GetArticleIdsOfAuthorReq, Req_Orvik, RT_FIELD(authorId), RT_FIELD(offset),
          RT_FIELD(limit))
RT_RECORD(GetArticlesReq, Req_Orvik, RT_FIELD(articleIds))
RT_RECORD(GetLoveReaderIdsReq, Req_Orvik, RT_FIELD(articeId))
RT_RECORD(GetLoveReadersReq, Req_Orvik, RT_FIELD(articeId), RT_FIELD(offset), RT_FIELD(limit))
RT_RECORD(GetSharingReadersReq, Req_Orvik, RT_FIELD(articeId), RT_FIELD(offset), RT_FIELD(limit))
RT_RECORD(PreferArticleReq, Req_Orvik, RT_FIELD(articleId), RT_FIELD(addOrSubtract))
RT_RECORD(RemoveArticleReq, Req_Orvik, RT_FIELD(articleId))
RT_RECORD(ReportArticleReq, Req_Orvik, RT_FIELD(articleId), RT_FIELD(reportType))
RT_RECORD(DeleteCommentReq, Req_Orvik, RT_FIELD(articleId), RT_FIELD(commentNo))
RT_RECORD(DiscardCommentReq, Req_Orvik, RT_FIELD(articleId), RT_FIELD(commentNo))
RT_RECORD(GetCommentsReq, Req_Orvik, RT_FIELD(articleId), RT_FIELD(offset), RT_FIELD(limit))
RT_RECORD(GetLoveCommentReadersReq, Req_Orvik, RT_FIELD(articeId), RT_FIELD(commentNo),
          RT_FIELD(offset), RT_FIELD(limit))
RT_RECORD(LoveCommentReq, Req_Orvik, RT_FIELD(articleId), RT_FIELD(commentNo), RT_FIELD(loveOrNot))
RT_RECORD(ReportCommentReq, Req_Orvik, RT_FIELD(articleId), RT_FIELD(commentNo),
          RT_FIELD(reportType))
RT_RECORD(WriteCommentReq, Req_Orvik, RT_FIELD(articleId), RT_FIELD(content),
          RT_FIELD(commenterNickname), RT_FIELD(commenterLevel), RT_FIELD(tagePlayerIds))
RT_RECORD(GetRecommendHashTagsReq, Req_Orvik)
RT_RECORD(DeletePlayerNoticeReq, Req_Orvik, RT_FIELD(noticeSeq))
RT_RECORD(GetPlayerNoticeCountReq, Req_Orvik)
RT_RECORD(GetPlayerNoticesReq, Req_Orvik, RT_FIELD(offset), RT_FIELD(limit), RT_FIELD(beforeDays))
RT_RECORD(ReadPlayerNoticeReq, Req_Orvik, RT_FIELD(noticeSeq))
RT_RECORD(DeleteCommentRes, Res_Orvik)
RT_RECORD(DeletePlayerNoticeRes, Res_Orvik)
RT_RECORD(DiscardArticleRes, Res_Orvik)
RT_RECORD(GetArticleIdsByHashTagRes, Res_Orvik, RT_FIELD(articleIds))
RT_RECORD(GetArticleIdsOfAuthorRes, Res_Orvik, RT_FIELD(articleIds))
RT_RECORD(GetArticleIdsRes, Res_Orvik, RT_FIELD(articleIds), RT_FIELD(noticeIds))
RT_RECORD(GetArticleRes, Res_Orvik, RT_FIELD(article))
RT_RECORD(GetArticlesRes, Res_Orvik, RT_FIELD(articles))
RT_RECORD(GetCommentsRes, Res_Orvik, RT_FIELD(comments), RT_FIELD(commentCount))
RT_RECORD(GetLoveCommentReadersRes, Res_Orvik, RT_FIELD(players), RT_FIELD(loveCount))
RT_RECORD(GetLoveReaderIdsRes, Res_Orvik, RT_FIELD(playerIds))
RT_RECORD(GetLoveReadersRes, Res_Orvik, RT_FIELD(players), RT_FIELD(loveCount))
RT_RECORD(GetPlayerNoticeCountRes, Res_Orvik, RT_FIELD(playerNoticeCount))
RT_RECORD(GetPlayerNoticesRes, Res_Orvik, RT_FIELD(playerNotices))
RT_RECORD(GetRecommendHashTagsRes, Res_Orvik, RT_FIELD(hashTags))
RT_RECORD(GetSharingReadersRes, Res_Orvik, RT_FIELD(players), RT_FIELD(sharingCount))
RT_RECORD(LoveCommentRes, Res_Orvik)
RT_RECORD(PreferArticleRes, Res_Orvik)
RT_RECORD(ReadPlayerNoticeRes, Res_Orvik)
RT_RECORD(RemoveArticleRes, Res_Orvik, RT_FIELD(removedArticleId))
RT_RECORD(ReportArticleRes, Res_Orvik)
RT_RECORD(ReportCommentRes, Res_Orvik)
RT_RECORD(WriteCommentRes, Res_Orvik, RT_FIELD(comment))
