/*
 * Describes the player, article, guest book, guild and notice records to the runtime.
 * RT_ROOT_RECORD is used for a record without a described base, RT_RECORD for one that extends
 * another; the latter lists only its own fields. Comment and GuestBook build on BriefPlayer, and
 * UserProfile on UserBriefProfile: its 21 own fields join the 7 of the base, 28 in all. The two
 * bases are unrelated even though both hold a player id, nickname, picture and level, so one
 * cannot stand in for the other. Nested enums get a name table next to their record.
 */
#include "network/messages/social_records.h"

#include "runtime/base/members.h"

// ReadingHistory and ArticleSubscription are registered without any field, and each has a name
// table for its nested enum. The reader's preference and the subscription state appear instead as
// preferenceType and subscriptionState in Article's own list. In the tables below, the entries
// must match the members' exact names, and a member missing from its list stays unknown to code
// that works from these tables. Fields that repeat a base field under another role are listed too:
// GuestBook has hostId and guestId besides the playerId it inherits, and Comment has commenterId.
// Removing those as duplicates would lose the separate roles.
RT_ENUM_NAMES(ReadingHistory::PreferenceType, READING_HISTORY_PREFERENCE_TYPE_MEMBERS)
RT_ROOT_RECORD(ReadingHistory)
RT_ENUM_NAMES(ArticleSubscription::State, ARTICLE_SUBSCRIPTION_STATE_MEMBERS)
RT_ROOT_RECORD(ArticleSubscription)
RT_ENUM_NAMES(Article::State, ARTICLE_STATE_MEMBERS)
RT_ENUM_NAMES(Article::Type, ARTICLE_TYPE_MEMBERS)
RT_ROOT_RECORD(Article, RT_FIELD(articleId), RT_FIELD(authorId), RT_FIELD(nickname),
               RT_FIELD(profileUrl), RT_FIELD(level), RT_FIELD(state), RT_FIELD(type),
               RT_FIELD(content), RT_FIELD(categoryId), RT_FIELD(regTime), RT_FIELD(modTime),
               RT_FIELD(loveCount), RT_FIELD(commentCount), RT_FIELD(shareCount),
               RT_FIELD(openLevel), RT_FIELD(pushStep), RT_FIELD(lang), RT_FIELD(canComment),
               RT_FIELD(canLove), RT_FIELD(npcId), RT_FIELD(linkUrl), RT_FIELD(adminBody),
               RT_FIELD(adminBodyImageUrl), RT_FIELD(imageUrl), RT_FIELD(preferenceType),
               RT_FIELD(commentYn), RT_FIELD(subscriptionState), RT_FIELD(bestComment),
               RT_FIELD(gameFeed))
RT_ROOT_RECORD(BriefPlayer, RT_FIELD(playerId), RT_FIELD(nickname), RT_FIELD(profileUrl),
               RT_FIELD(level))
RT_ENUM_NAMES(Comment::State, COMMENT_STATE_MEMBERS)
RT_RECORD(Comment, BriefPlayer, RT_FIELD(articleId), RT_FIELD(commentNo), RT_FIELD(state),
          RT_FIELD(commenterId), RT_FIELD(content), RT_FIELD(regTime), RT_FIELD(modTime),
          RT_FIELD(loveCount), RT_FIELD(preferenceType))
RT_ROOT_RECORD(FriendInfo, RT_FIELD(npc), RT_FIELD(briefProfile), RT_FIELD(profile),
               RT_FIELD(socialInfo))
RT_ROOT_RECORD(GameFeed, RT_FIELD(type), RT_FIELD(value1), RT_FIELD(value2), RT_FIELD(tags))
RT_ENUM_NAMES(GuestBook::PreferenceType, GUEST_BOOK_PREFERENCE_TYPE_MEMBERS)
RT_ENUM_NAMES(GuestBook::State, GUEST_BOOK_STATE_MEMBERS)
RT_ENUM_NAMES(GuestBook::Type, GUEST_BOOK_TYPE_MEMBERS)
RT_RECORD(GuestBook, BriefPlayer, RT_FIELD(guestBookId), RT_FIELD(hostId), RT_FIELD(guestId),
          RT_FIELD(state), RT_FIELD(type), RT_FIELD(content), RT_FIELD(regTime), RT_FIELD(modTime),
          RT_FIELD(comment), RT_FIELD(commentTime), RT_FIELD(preferenceType))
RT_ENUM_NAMES(GuildMember::UserGuildState, GUILD_MEMBER_USER_GUILD_STATE_MEMBERS)
RT_ROOT_RECORD(GuildMember, RT_FIELD(profile), RT_FIELD(playerId), RT_FIELD(state), RT_FIELD(type),
               RT_FIELD(position), RT_FIELD(userContribution), RT_FIELD(todayGuildContribution),
               RT_FIELD(totalGuildContribution), RT_FIELD(missedContribution),
               RT_FIELD(changedMaster), RT_FIELD(isTodayAttend), RT_FIELD(lastVisitTime))
RT_ENUM_NAMES(PlayerNotice::NoticeGroup, PLAYER_NOTICE_NOTICE_GROUP_MEMBERS)
RT_ENUM_NAMES(PlayerNotice::NoticeState, PLAYER_NOTICE_NOTICE_STATE_MEMBERS)
RT_ENUM_NAMES(PlayerNotice::NoticeType, PLAYER_NOTICE_NOTICE_TYPE_MEMBERS)
RT_ROOT_RECORD(PlayerNotice, RT_FIELD(noticeSeq), RT_FIELD(playerId), RT_FIELD(noticeGroup),
               RT_FIELD(noticeType), RT_FIELD(noticeState), RT_FIELD(contentId),
               RT_FIELD(combinedCount), RT_FIELD(modTime), RT_FIELD(readTime), RT_FIELD(link),
               RT_FIELD(noticePlayerId), RT_FIELD(noticePlayerNickname),
               RT_FIELD(noticePlayerLevel), RT_FIELD(noticeProfileUrl))
RT_ROOT_RECORD(SocialCounts, RT_FIELD(followCount), RT_FIELD(followedCount), RT_FIELD(friendCount),
               RT_FIELD(blockedCount), RT_FIELD(blockCount))
RT_ROOT_RECORD(UserBriefProfile, RT_FIELD(playerId), RT_FIELD(nickname), RT_FIELD(level),
               RT_FIELD(todayWord), RT_FIELD(lastLoginTime), RT_FIELD(profileUrl),
               RT_FIELD(presentAllowType))
RT_ENUM_NAMES(UserGreeting::GreetingType, USER_GREETING_GREETING_TYPE_MEMBERS)
RT_ROOT_RECORD(UserGreeting, RT_FIELD(typeValue), RT_FIELD(greeting1), RT_FIELD(greeting2),
               RT_FIELD(greeting3))
RT_RECORD(UserProfile, UserBriefProfile, RT_FIELD(profile1Url), RT_FIELD(profile2Url),
          RT_FIELD(profile3Url), RT_FIELD(profile4Url), RT_FIELD(profile5Url),
          RT_FIELD(characterId), RT_FIELD(eyeColorId), RT_FIELD(hairSkinId), RT_FIELD(hairColorId),
          RT_FIELD(clothSkinId), RT_FIELD(bodyColorId), RT_FIELD(faceSkinId), RT_FIELD(starTree),
          RT_FIELD(gender), RT_FIELD(birthday), RT_FIELD(showBirthday), RT_FIELD(titleId),
          RT_FIELD(tolloUser), RT_FIELD(greetingSetting), RT_FIELD(equippedPetId),
          RT_FIELD(equippedPetEvolutionStep))
RT_ENUM_NAMES(OrvikSocialContents::Key, ORVIK_SOCIAL_CONTENTS_KEY_MEMBERS)
RT_ROOT_RECORD(OrvikSocialContents, RT_FIELD(favorite), RT_FIELD(todayHeartCount),
               RT_FIELD(heartTime), RT_FIELD(visitTime))
RT_ENUM_NAMES(OrvikSocialEntity::RelationType, ORVIK_SOCIAL_ENTITY_RELATION_TYPE_MEMBERS)
RT_ROOT_RECORD(OrvikSocialEntity, RT_FIELD(playerId), RT_FIELD(relationType), RT_FIELD(contents),
               RT_FIELD(regTime), RT_FIELD(counts))
