/*
 * Describes the members of the two write records to the runtime. RT_ROOT_RECORD takes no base
 * argument, because both structs stand alone.
 */
#include "network/messages/timeline_write_records.h"

#include "runtime/base/members.h"

RT_ROOT_RECORD(WriteGameFeedArticle, RT_FIELD(authorId), RT_FIELD(nickname), RT_FIELD(level), RT_FIELD(content),
               RT_FIELD(imageUrl), RT_FIELD(thumbnailUrl), RT_FIELD(openLevel), RT_FIELD(lang), RT_FIELD(type),
               RT_FIELD(tags), RT_FIELD(tag), RT_FIELD(value1), RT_FIELD(value2))
RT_ROOT_RECORD(WriteComment, RT_FIELD(authorId), RT_FIELD(articleId), RT_FIELD(content),
               RT_FIELD(commenterNickname), RT_FIELD(commenterLevel), RT_FIELD(tagPlayerIds))
