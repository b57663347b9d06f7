/*
 * Pairs each request with its endpoint through QM_REQUEST and declares the responses after all the
 * requests. A response shares its request's name with Res in place of Req; DiscardCommentReq is
 * the exception. Feeds work in two steps: the article id requests return lists of strings, and
 * GetArticlesReq takes such a list and returns the records. The fields are described to the
 * runtime in the .cpp, so a member changed here must be changed there too.
 */
#pragma once
// Messages of the timeline: article ids and articles, their readers, loving, discarding,
// removing and reporting, comments, recommended hash tags and the player's notices. Articles
// are posted through the game scheme (network/messages/social_messages.h).

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

// Records of network/messages/social_records.h.
struct Article;
// Declarations are enough for the proto::Obj members of the responses; code that reads into those
// objects has to include social_records.h.
struct BriefPlayer;
struct Comment;
struct PlayerNotice;

struct DiscardArticleReq : Req_Orvik {
  QM_REQUEST(DiscardArticleReq, "dovrel_social://v1/timeline/article/discardArticle");
  proto::String articleId;
};

struct GetArticleReq : Req_Orvik {
  QM_REQUEST(GetArticleReq, "dovrel_social://v1/timeline/article/getArticle");
  proto::String readerId;
  proto::String articleId;
};

struct GetArticleIdsReq : Req_Orvik {
  QM_REQUEST(GetArticleIdsReq, "dovrel_social://v1/timeline/article/getArticleIds");
  proto::String readerId;
  int64_t socialReadTime = 0;
  // offset and limit both start at 0, so the struct supplies no page size of its own and the
  // sender chooses one.
  int32_t offset = 0;
  int32_t limit = 0;
};

struct GetArticleIdsByHashTagReq : Req_Orvik {
  // The path ends in Hashtag with a small t, unlike the class name. The literal is what names the
  // endpoint, so it cannot be derived from the class.
  QM_REQUEST(GetArticleIdsByHashTagReq,
             "dovrel_social://v1/timeline/article/getArticleIdsByHashtag");
  proto::String readerId;
  int64_t socialReadTime = 0;
  proto::String hashTag;
  int32_t offset = 0;
  int32_t limit = 0;
};

struct GetArticleIdsOfAuthorReq : Req_Orvik {
  QM_REQUEST(GetArticleIdsOfAuthorReq, "dovrel_social://v1/timeline/article/getArticleIdsOfAuthor");
  proto::String authorId;
  int32_t offset = 0;
  int32_t limit = 0;
};

struct GetArticlesReq : Req_Orvik {
  QM_REQUEST(GetArticlesReq, "dovrel_social://v1/timeline/article/getArticles");
  // Has the type of articleIds in the three id responses, so a list received there can be sent on
  // unchanged.
  proto::List<proto::String> articleIds;
};

struct GetLoveReaderIdsReq : Req_Orvik {
  QM_REQUEST(GetLoveReaderIdsReq, "dovrel_social://v1/timeline/article/getLoveReaderIds");
  // Spelled articeId in the four requests for readers and articleId in the others; the field list
  // in the .cpp uses the same spelling.
  proto::String articeId;
};

struct GetLoveReadersReq : Req_Orvik {
  QM_REQUEST(GetLoveReadersReq, "dovrel_social://v1/timeline/article/getLoveReaders");
  proto::String articeId;
  int32_t offset = 0;
  int32_t limit = 0;
};

struct GetSharingReadersReq : Req_Orvik {
  QM_REQUEST(GetSharingReadersReq, "dovrel_social://v1/timeline/article/getSharingReaders");
  proto::String articeId;
  int32_t offset = 0;
  int32_t limit = 0;
};

struct PreferArticleReq : Req_Orvik {
  QM_REQUEST(PreferArticleReq, "dovrel_social://v1/timeline/article/preferArticle");
  proto::String articleId;
  // One endpoint serves both directions, and this flag picks between them. It starts as false, so
  // the sender has to set it on purpose.
  bool addOrSubtract = false;
};

struct RemoveArticleReq : Req_Orvik {
  QM_REQUEST(RemoveArticleReq, "dovrel_social://v1/timeline/article/removeArticle");
  proto::String articleId;
};

struct ReportArticleReq : Req_Orvik {
  QM_REQUEST(ReportArticleReq, "dovrel_social://v1/timeline/article/reportArticle");
  proto::String articleId;
  // A string and not one of the enums of the social records, so the compiler cannot check its
  // value.
  proto::String reportType;
};

struct DeleteCommentReq : Req_Orvik {
  QM_REQUEST(DeleteCommentReq, "dovrel_social://v1/timeline/comment/deleteComment");
  // A comment is addressed by its article and its number together; commentNo is never sent without
  // the article id.
  proto::String articleId;
  int32_t commentNo = 0;
};

// Answered by the bare Res_Orvik.
struct DiscardCommentReq : Req_Orvik {
  QM_REQUEST(DiscardCommentReq, "dovrel_social://v1/timeline/comment/discardComment");
  proto::String articleId;
  int32_t commentNo = 0;
};

struct GetCommentsReq : Req_Orvik {
  QM_REQUEST(GetCommentsReq, "dovrel_social://v1/timeline/comment/getComments");
  proto::String articleId;
  int32_t offset = 0;
  int32_t limit = 0;
};

struct GetLoveCommentReadersReq : Req_Orvik {
  QM_REQUEST(GetLoveCommentReadersReq, "dovrel_social://v1/timeline/comment/getLoveCommentReaders");
  proto::String articeId;
  int32_t commentNo = 0;
  int32_t offset = 0;
  int32_t limit = 0;
};

struct LoveCommentReq : Req_Orvik {
  QM_REQUEST(LoveCommentReq, "dovrel_social://v1/timeline/comment/loveComment");
  proto::String articleId;
  int32_t commentNo = 0;
  bool loveOrNot = false;
};

struct ReportCommentReq : Req_Orvik {
  QM_REQUEST(ReportCommentReq, "dovrel_social://v1/timeline/comment/reportComment");
  proto::String articleId;
  int32_t commentNo = 0;
  proto::String reportType;
};

// tagePlayerIds is sent as null: nobody is tagged.
struct WriteCommentReq : Req_Orvik {
  QM_REQUEST(WriteCommentReq, "dovrel_social://v1/timeline/comment/writeComment");
  proto::String articleId;
  proto::String content;
  // The writer's nickname and level travel with the comment. The authorId of the WriteComment
  // record has no counterpart here, and its tagPlayerIds is spelled differently, so the two do not
  // match field by field.
  proto::String commenterNickname;
  int32_t commenterLevel = 0;
  proto::List<proto::String> tagePlayerIds;
};

struct GetRecommendHashTagsReq : Req_Orvik {
  QM_REQUEST(GetRecommendHashTagsReq, "dovrel_social://v1/timeline/hashtag/getRecommendHashTags");
};

struct DeletePlayerNoticeReq : Req_Orvik {
  QM_REQUEST(DeletePlayerNoticeReq, "dovrel_social://v1/timeline/playernotice/deletePlayerNotice");
  int64_t noticeSeq = 0;
};

struct GetPlayerNoticeCountReq : Req_Orvik {
  QM_REQUEST(GetPlayerNoticeCountReq,
             "dovrel_social://v1/timeline/playernotice/getPlayerNoticeCount");
};

struct GetPlayerNoticesReq : Req_Orvik {
  // Returns the notices themselves, while the count has its own request; a caller that needs just
  // the number can avoid the list.
  QM_REQUEST(GetPlayerNoticesReq, "dovrel_social://v1/timeline/playernotice/getPlayerNotices");
  int32_t offset = 0;
  int32_t limit = 0;
  int32_t beforeDays = 0;
};

struct ReadPlayerNoticeReq : Req_Orvik {
  QM_REQUEST(ReadPlayerNoticeReq, "dovrel_social://v1/timeline/playernotice/readPlayerNotice");
  // Takes the noticeSeq of a PlayerNotice, an int64_t, unlike the string ids of articles.
  int64_t noticeSeq = 0;
};

struct DeleteCommentRes : Res_Orvik {
  // Carries nothing beyond what Res_Orvik provides, as do the other responses without members.
  QM_RESPONSE(DeleteCommentRes);
};

struct DeletePlayerNoticeRes : Res_Orvik {
  QM_RESPONSE(DeletePlayerNoticeRes);
};

struct DiscardArticleRes : Res_Orvik {
  QM_RESPONSE(DiscardArticleRes);
};

struct GetArticleIdsByHashTagRes : Res_Orvik {
  QM_RESPONSE(GetArticleIdsByHashTagRes);
  proto::List<proto::String> articleIds;
};

struct GetArticleIdsOfAuthorRes : Res_Orvik {
  QM_RESPONSE(GetArticleIdsOfAuthorRes);
  proto::List<proto::String> articleIds;
};

struct GetArticleIdsRes : Res_Orvik {
  QM_RESPONSE(GetArticleIdsRes);
  proto::List<proto::String> articleIds;
  // The other two id responses have no such list. These are strings, so they are not the int64_t
  // noticeSeq of PlayerNotice.
  proto::List<proto::String> noticeIds;
};

struct GetArticleRes : Res_Orvik {
  QM_RESPONSE(GetArticleRes);
  proto::Obj<Article> article;
};

struct GetArticlesRes : Res_Orvik {
  QM_RESPONSE(GetArticlesRes);
  proto::List<proto::Obj<Article>> articles;
};

struct GetCommentsRes : Res_Orvik {
  QM_RESPONSE(GetCommentsRes);
  proto::List<proto::Obj<Comment>> comments;
  // A number of its own beside the list; nothing here ties it to the length of comments.
  int32_t commentCount = 0;
};

struct GetLoveCommentReadersRes : Res_Orvik {
  QM_RESPONSE(GetLoveCommentReadersRes);
  proto::List<proto::Obj<BriefPlayer>> players;
  int32_t loveCount = 0;
};

struct GetLoveReaderIdsRes : Res_Orvik {
  QM_RESPONSE(GetLoveReaderIdsRes);
  // Ids alone, with neither a count nor paging in the request; GetLoveReadersRes carries player
  // records and loveCount instead.
  proto::List<proto::String> playerIds;
};

struct GetLoveReadersRes : Res_Orvik {
  QM_RESPONSE(GetLoveReadersRes);
  proto::List<proto::Obj<BriefPlayer>> players;
  int32_t loveCount = 0;
};

struct GetPlayerNoticeCountRes : Res_Orvik {
  QM_RESPONSE(GetPlayerNoticeCountRes);
  int32_t playerNoticeCount = 0;
};

struct GetPlayerNoticesRes : Res_Orvik {
  QM_RESPONSE(GetPlayerNoticesRes);
  proto::List<proto::Obj<PlayerNotice>> playerNotices;
};

struct GetRecommendHashTagsRes : Res_Orvik {
  QM_RESPONSE(GetRecommendHashTagsRes);
  proto::List<proto::String> hashTags;
};

struct GetSharingReadersRes : Res_Orvik {
  QM_RESPONSE(GetSharingReadersRes);
  proto::List<proto::Obj<BriefPlayer>> players;
  int32_t sharingCount = 0;
};

struct LoveCommentRes : Res_Orvik {
  QM_RESPONSE(LoveCommentRes);
};

struct PreferArticleRes : Res_Orvik {
  QM_RESPONSE(PreferArticleRes);
};

struct ReadPlayerNoticeRes : Res_Orvik {
  QM_RESPONSE(ReadPlayerNoticeRes);
};

struct RemoveArticleRes : Res_Orvik {
  QM_RESPONSE(RemoveArticleRes);
  // The removed article is named in the answer, so a receiver can drop it without looking back at
  // the request; DiscardArticleRes has no such field.
  proto::String removedArticleId;
};

struct ReportArticleRes : Res_Orvik {
  QM_RESPONSE(ReportArticleRes);
};

struct ReportCommentRes : Res_Orvik {
  QM_RESPONSE(ReportCommentRes);
};

struct WriteCommentRes : Res_Orvik {
  QM_RESPONSE(WriteCommentRes);
  // The written comment comes back as a full record, including the commentNo that later delete,
  // love or report requests need.
  proto::Obj<Comment> comment;
};
