#pragma once
// What the timeline windows and their guild-board twins share: unread counters, list emptiness,
// the selected hashtag, the comment input and the likes list heading; and the small menu opened
// on an article or a comment. The windows, pushes and responses write them through the rules
// below, so every writer counts and limits the same way.

#include <cstdint>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "network/messages/social_records.h"
#include "runtime/binding/context.h"

enum class UIArticleType : int32_t { Main = 0, Tag = 1, Post = 2 };

// The main menu's social badge, summed again: the guest book's unread entries and notices plus
// the timeline's alarms.
void QmRecountSocialAlarm();

class CDTimeline : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDTimeline);
  static CDTimeline* Get();
  QM_BINDABLE(PropertyBool, bool, IsArticleEmpty)
  QM_BINDABLE(PropertyBool, bool, IsNoticeEmpyt)
  QM_BINDABLE(PropertyBool, bool, Refresh)
  QM_BINDABLE(PropertyInt, int32_t, NoticeCount)
  QM_BINDABLE(PropertyInt, int32_t, NewArticleCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SelectTag)
  QM_BINDABLE(PropertyInt, int32_t, LoveUserCount)
  QM_BINDABLE(PropertyInt, int32_t, RemainText)
  QM_BINDABLE(PropertyBool, bool, IsWrite)
  QM_BINDABLE(PropertyBool, bool, IsWriteComment)
  QM_BINDABLE(PropertyBool, bool, IsShowWriteComment)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Sympathy_title)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Sympathy_ea)
  QM_BINDABLE(PropertyBool, bool, IsSympathyIcon)

  UIArticleType UIType = UIArticleType::Main;
  std::string SelectNoticeContentId;

  // ---- Counters
  void OnTimelineInfo(int32_t playerNoticeCount, int32_t unreadTimelineCount);
  void OnNewArticlePush() { SetNewArticleCount(NewArticleCount() + 1); }
  // A reply, an article like or a reply like.
  void OnNoticePush() { SetNoticeCount(NoticeCount() + 1); }
  void OnNoticeCountResponse(int32_t count) { SetNoticeCount(count); }
  // The notice list was read, whatever it brought.
  void OnNoticeListResponse() { SetNoticeCount(0); }
  void OnMainWindowShow();

  // ---- Lists
  void SetArticleRowCount(int32_t rows) { SetIsArticleEmpty(rows == 0); }
  void SetNoticeRowCount(int32_t rows) { SetIsNoticeEmpyt(rows == 0); }

  // ---- Comment input
  void ResetCommentInput();
  // After each edit: line breaks count as spaces; text of only spaces cannot be sent.
  void SetCommentText(const std::string& text);
  void SetArticleAllowsReaction(bool allowsCommentOrLike) { SetIsShowWriteComment(allowsCommentOrLike); }

  // ---- Likes and shares list
  void SetSympathyList(bool isShareList, int32_t totalCount);
  void CloseSympathyList() { SetLoveUserCount(0); }
};

class CDTimelineSetting : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDTimelineSetting);
  static CDTimelineSetting* Get();
  QM_BINDABLE(PropertyBool, bool, IsShare)
  QM_BINDABLE(PropertyBool, bool, IsDelete)
  QM_BINDABLE(PropertyBool, bool, IsHide)
  QM_BINDABLE(PropertyBool, bool, IsReport)

  void SetByTimelineArticle(bool isOwn, Article::Type type);
  void SetByComment(bool isOwn);
  // The guild board only deletes: hiding and reporting are not offered there.
  void SetByGuildBoardArticle(bool isOwn);
  void OnHideAsked() { SetIsReport(false); }
};
