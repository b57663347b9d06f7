#pragma once
// What the timeline and guest-book rows' handlers (qm_timeline_row_handlers.h) ask of the
// family's windows, which stand above them: each window the handlers reach answers one of these,
// so the handlers include none of those windows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/messages/social_records.h"
#include "runtime/engine/math/color.h"

struct QmGuestBookSettingAsk;

// The feed (window type TimeLine_main).
class QmTimelineFeedTarget {
 public:
  virtual std::shared_ptr<Article> GetShareArticle(const std::string& articleId) const = 0;
  virtual void RefreshBlockUser(const std::string& playerId) = 0;
  virtual void UpdateLoveCount(const std::string& articleId, int32_t loveCount,
                               ReadingHistory::PreferenceType preferenceType) = 0;
  virtual bool IsTargetShown() const = 0;

 protected:
  ~QmTimelineFeedTarget() = default;
};

// A hashtag's results (TimeLine_HashTagResult).
class QmTimelineTagResultTarget {
 public:
  virtual void Open(const std::string& tag) = 0;
  virtual void RefreshBlockUser(const std::string& playerId) = 0;
  virtual bool IsTargetShown() const = 0;

 protected:
  ~QmTimelineTagResultTarget() = default;
};

// An article with its comments (TimeLine_post).
class QmTimelinePostTarget {
 public:
  virtual void Open(const std::shared_ptr<Article>& article) = 0;

 protected:
  ~QmTimelinePostTarget() = default;
};

// A list of hashtags (the hashtag popup's).
class QmTimelineTagListTarget {
 public:
  virtual void SetTagList(const std::vector<std::string>& tags) = 0;

 protected:
  ~QmTimelineTagListTarget() = default;
};

// The guest book (Guestbook_main).
class QmGuestBookTarget {
 public:
  virtual rt::Color SlotColorNormal() const = 0;
  virtual rt::Color SlotColorSecret() const = 0;
  virtual bool IsMyGuestBook() const = 0;
  virtual std::string LastSubState() const = 0;
  virtual void SetSubState(const std::string& state) = 0;
  virtual void SetCommentTargetId(const std::string& id) = 0;
  virtual bool IsTargetShown() const = 0;

 protected:
  ~QmGuestBookTarget() = default;
};

// A guest-book entry's setting menu (Guestbook_Setting).
class QmGuestBookSettingTarget {
 public:
  virtual void Init(const QmGuestBookSettingAsk& ask) = 0;

 protected:
  ~QmGuestBookSettingTarget() = default;
};
