/*
 * Declares plain data records about other players, with no methods of their own. QM_RECORD names
 * each record and RT_NESTED_ENUM builds its scoped enums from an X-macro list of names and
 * numbers. Records refer to one another through proto::Obj, for which the forward declarations
 * below are enough. A base, or a record whose nested enum is used elsewhere, must be defined
 * first: BriefPlayer stands before Comment and GuestBook, UserBriefProfile before UserProfile, and
 * ReadingHistory and ArticleSubscription before Article.
 */
#pragma once
// Records of other players: profiles, the social relation, guild members and posts.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

struct Comment;
struct GameFeed;
struct OrvikSocialContents;
struct OrvikSocialEntity;
struct SocialCounts;
struct UserBriefProfile;
struct UserProfile;

#define READING_HISTORY_PREFERENCE_TYPE_MEMBERS(X) X(NONE, 0) X(LOVE, 1) X(REPORT, 2) X(DISCARD, 3)
// Holds no data; it exists as the scope of PreferenceType, which Article and Comment both use for
// their preferenceType.
struct ReadingHistory {
  QM_RECORD(ReadingHistory);
  RT_NESTED_ENUM(PreferenceType, int32_t, READING_HISTORY_PREFERENCE_TYPE_MEMBERS);
};

#define ARTICLE_SUBSCRIPTION_STATE_MEMBERS(X) X(NORMAL, 0) X(BLOCKED, 1)
struct ArticleSubscription {
  QM_RECORD(ArticleSubscription);
  RT_NESTED_ENUM(State, int32_t, ARTICLE_SUBSCRIPTION_STATE_MEMBERS);
};

// Macros ignore struct scope, so the record's name is part of the list's name; that keeps the
// State lists of Article, Comment and GuestBook apart.
#define ARTICLE_STATE_MEMBERS(X) X(NORMAL, 0) X(BLOCKED, 1) X(DELETED, 2) X(PRIVATE, 3)
// clang-format off
#define ARTICLE_TYPE_MEMBERS(X)                                                    \
  X(USER, 0) X(GAME_FEED, 1) X(ADMIN_TEXT, 2) X(ADMIN_IMAGE, 3) X(ADMIN_TARGET, 4)
// clang-format on
struct Article {
  QM_RECORD(Article);
  RT_NESTED_ENUM(State, int32_t, ARTICLE_STATE_MEMBERS);
  RT_NESTED_ENUM(Type, int32_t, ARTICLE_TYPE_MEMBERS);
  proto::String articleId;
  proto::String authorId;
  // nickname, profileUrl and level repeat members of BriefPlayer, but Article does not derive from
  // it, so code taking a BriefPlayer accepts a Comment and not an Article.
  proto::String nickname;
  proto::String profileUrl;
  int32_t level = 0;
  // Empty braces give the value 0, so a fresh article reads as NORMAL and USER before anything is
  // filled in.
  Article::State state{};
  Article::Type type{};
  proto::String content;
  proto::String categoryId;
  int64_t regTime = 0;
  int64_t modTime = 0;
  int32_t loveCount = 0;
  int32_t commentCount = 0;
  int32_t shareCount = 0;
  int32_t openLevel = 0;
  proto::String pushStep;
  proto::String lang;
  bool canComment = false;
  bool canLove = false;
  int32_t npcId = 0;
  proto::String linkUrl;
  proto::String adminBody;
  proto::String adminBodyImageUrl;
  proto::String imageUrl;
  ReadingHistory::PreferenceType preferenceType{};
  bool commentYn = false;
  ArticleSubscription::State subscriptionState{};
  // Comment and GameFeed are defined further down; the forward declarations at the top make these
  // two members possible.
  proto::Obj<Comment> bestComment;
  proto::Obj<GameFeed> gameFeed;
};

struct BriefPlayer {
  QM_RECORD(BriefPlayer);
  proto::String playerId;
  proto::String nickname;
  proto::String profileUrl;
  int32_t level = 0;
};

#define COMMENT_STATE_MEMBERS(X) X(NORMAL, 0) X(BLOCKED, 1) X(DELETED, 2) X(PRIVATE, 3)
struct Comment : BriefPlayer {
  QM_RECORD(Comment);
  RT_NESTED_ENUM(State, int32_t, COMMENT_STATE_MEMBERS);
  proto::String articleId;
  // articleId and commentNo together address a comment; the timeline's comment requests send the
  // same pair.
  int32_t commentNo = 0;
  Comment::State state{};
  // A separate member from the inherited playerId, so a comment has room for two player ids.
  proto::String commenterId;
  proto::String content;
  int64_t regTime = 0;
  int64_t modTime = 0;
  int32_t loveCount = 0;
  ReadingHistory::PreferenceType preferenceType{};
};

struct FriendInfo {
  QM_RECORD(FriendInfo);
  bool npc = false;
  // UserProfile derives from UserBriefProfile, so the brief members exist twice when both objects
  // are present; nothing here keeps the two in step.
  proto::Obj<UserBriefProfile> briefProfile;
  proto::Obj<UserProfile> profile;
  proto::Obj<OrvikSocialEntity> socialInfo;
};

struct GameFeed {
  QM_RECORD(GameFeed);
  int32_t type = 0;
  proto::String value1;
  proto::String value2;
  // One string, whereas WriteGameFeedArticle has a vector of tags and a single tag beside it.
  proto::String tags;
};

// Not interchangeable with ReadingHistory's list: 2 is DISCARD here but REPORT there, and LOVE has
// no entry.
#define GUEST_BOOK_PREFERENCE_TYPE_MEMBERS(X) X(NONE, 0) X(REPORT, 1) X(DISCARD, 2)
// DELETED is 1 and BLOCKED is 2, the reverse of the Article and Comment lists, so a raw state
// number must be read with the enum of its own record.
#define GUEST_BOOK_STATE_MEMBERS(X) X(NORMAL, 0) X(DELETED, 1) X(BLOCKED, 2)
#define GUEST_BOOK_TYPE_MEMBERS(X) X(GENERAL, 0) X(PRIVATE, 1) X(NOTICE, 2)
struct GuestBook : BriefPlayer {
  QM_RECORD(GuestBook);
  RT_NESTED_ENUM(PreferenceType, int32_t, GUEST_BOOK_PREFERENCE_TYPE_MEMBERS);
  RT_NESTED_ENUM(State, int32_t, GUEST_BOOK_STATE_MEMBERS);
  RT_NESTED_ENUM(Type, int32_t, GUEST_BOOK_TYPE_MEMBERS);
  proto::String guestBookId;
  proto::String hostId;
  proto::String guestId;
  GuestBook::State state{};
  GuestBook::Type type{};
  proto::String content;
  int64_t regTime = 0;
  int64_t modTime = 0;
  proto::String comment;
  int64_t commentTime = 0;
  GuestBook::PreferenceType preferenceType{};
};

// clang-format off
#define GUILD_MEMBER_USER_GUILD_STATE_MEMBERS(X)                        \
  X(alone, 0) X(requestJoin, 1) X(belong, 2) X(reject, 3) X(kickout, 4)
// clang-format on
struct GuildMember {
  QM_RECORD(GuildMember);
  RT_NESTED_ENUM(UserGuildState, int32_t, GUILD_MEMBER_USER_GUILD_STATE_MEMBERS);
  proto::Obj<UserBriefProfile> profile;
  proto::String playerId;
  // A plain int32_t; no member of this record has the type UserGuildState.
  int32_t state = 0;
  int32_t type = 0;
  int32_t position = 0;
  int32_t userContribution = 0;
  int32_t todayGuildContribution = 0;
  int32_t totalGuildContribution = 0;
  int32_t missedContribution = 0;
  bool changedMaster = false;
  bool isTodayAttend = false;
  int64_t lastVisitTime = 0;
};

// GUEST_BOOK is 1 as a group but 0 as a NoticeType, so the two numbers must not be mixed.
#define PLAYER_NOTICE_NOTICE_GROUP_MEMBERS(X) X(TIMELINE, 0) X(GUEST_BOOK, 1)
#define PLAYER_NOTICE_NOTICE_STATE_MEMBERS(X) X(NEW, 0) X(READ, 1) X(DELETED, 2)
// clang-format off
#define PLAYER_NOTICE_NOTICE_TYPE_MEMBERS(X)                                               \
  X(GUEST_BOOK, 0) X(COMMENT, 1) X(LOVE_ARTICLE, 2) X(LOVE_COMMENT, 3) X(COMMENT_REPLY, 4) \
  X(ADD_FOLLOWER, 5) X(GUILD_KICKOUT, 6) X(GUILD_ALLOW_JOIN, 7) X(GUILD_REJECT_JOIN, 8)    \
  X(GUILD_LEVEL_UP, 9) X(GUILD_TRANSFER_MASTER, 10) X(GUILD_NEW_REQUEST_JOIN, 11)
// clang-format on
struct PlayerNotice {
  QM_RECORD(PlayerNotice);
  RT_NESTED_ENUM(NoticeGroup, int32_t, PLAYER_NOTICE_NOTICE_GROUP_MEMBERS);
  RT_NESTED_ENUM(NoticeState, int32_t, PLAYER_NOTICE_NOTICE_STATE_MEMBERS);
  RT_NESTED_ENUM(NoticeType, int32_t, PLAYER_NOTICE_NOTICE_TYPE_MEMBERS);
  // The key that DeletePlayerNoticeReq and ReadPlayerNoticeReq send to pick a notice.
  int64_t noticeSeq = 0;
  proto::String playerId;
  // The zero of all three enums is a real value: an unfilled notice reads as TIMELINE, GUEST_BOOK
  // and NEW.
  PlayerNotice::NoticeGroup noticeGroup{};
  PlayerNotice::NoticeType noticeType{};
  PlayerNotice::NoticeState noticeState{};
  proto::String contentId;
  int32_t combinedCount = 0;
  int64_t modTime = 0;
  int64_t readTime = 0;
  proto::String link;
  proto::String noticePlayerId;
  proto::String noticePlayerNickname;
  int32_t noticePlayerLevel = 0;
  proto::String noticeProfileUrl;
};

struct SocialCounts {
  QM_RECORD(SocialCounts);
  int32_t followCount = 0;
  int32_t followedCount = 0;
  int32_t friendCount = 0;
  // blockedCount stands before blockCount, while RelationType lists BLOCK before BLOCKED.
  int32_t blockedCount = 0;
  int32_t blockCount = 0;
};

struct UserBriefProfile {
  QM_RECORD(UserBriefProfile);
  proto::String playerId;
  proto::String nickname;
  int32_t level = 0;
  proto::String todayWord;
  int64_t lastLoginTime = 0;
  proto::String profileUrl;
  int32_t presentAllowType = 0;
};

#define USER_GREETING_GREETING_TYPE_MEMBERS(X) X(NONE, 0) X(HEART, 1) X(EAT, 2)
struct UserGreeting {
  QM_RECORD(UserGreeting);
  RT_NESTED_ENUM(GreetingType, int32_t, USER_GREETING_GREETING_TYPE_MEMBERS);
  // Declared as int32_t and not as GreetingType, so the type system does not limit it to the three
  // listed values.
  int32_t typeValue = 0;
  proto::String greeting1;
  proto::String greeting2;
  proto::String greeting3;
};

// Adds to the brief profile it inherits, so a UserProfile can stand wherever a UserBriefProfile is
// read.
struct UserProfile : UserBriefProfile {
  QM_RECORD(UserProfile);
  proto::String profile1Url;
  proto::String profile2Url;
  proto::String profile3Url;
  proto::String profile4Url;
  proto::String profile5Url;
  int32_t characterId = 0;
  int32_t eyeColorId = 0;
  int32_t hairSkinId = 0;
  int32_t hairColorId = 0;
  int32_t clothSkinId = 0;
  int32_t bodyColorId = 0;
  int32_t faceSkinId = 0;
  int32_t starTree = 0;
  int32_t gender = 0;
  int64_t birthday = 0;
  bool showBirthday = false;
  int32_t titleId = 0;
  bool tolloUser = false;
  bool greetingSetting = false;
  int32_t equippedPetId = 0;
  int32_t equippedPetEvolutionStep = 0;
};

// clang-format off
#define ORVIK_SOCIAL_CONTENTS_KEY_MEMBERS(X)                           \
  X(favorite, 0) X(todayHeartCount, 1) X(heartTime, 2) X(visitTime, 3)
// clang-format on
struct OrvikSocialContents {
  QM_RECORD(OrvikSocialContents);
  // The keys carry the same names, in the same order, as the four members below; a renamed or
  // added member needs the same change in the list.
  RT_NESTED_ENUM(Key, int32_t, ORVIK_SOCIAL_CONTENTS_KEY_MEMBERS);
  bool favorite = false;
  int32_t todayHeartCount = 0;
  int64_t heartTime = 0;
  int64_t visitTime = 0;
};

// clang-format off
#define ORVIK_SOCIAL_ENTITY_RELATION_TYPE_MEMBERS(X)                                   \
  X(NO_RELATION, 0) X(FOLLOW, 1) X(FRIEND, 2) X(FOLLOWED, 3) X(BLOCK, 4) X(BLOCKED, 5)
// clang-format on
struct OrvikSocialEntity {
  QM_RECORD(OrvikSocialEntity);
  // The values are consecutive numbers and not bit flags: FOLLOWED is 3, which is not FOLLOW (1)
  // combined with FRIEND (2). Test them for equality.
  RT_NESTED_ENUM(RelationType, int32_t, ORVIK_SOCIAL_ENTITY_RELATION_TYPE_MEMBERS);
  proto::String playerId;
  OrvikSocialEntity::RelationType relationType{};
  proto::Obj<OrvikSocialContents> contents;
  int64_t regTime = 0;
  proto::Obj<SocialCounts> counts;
};
