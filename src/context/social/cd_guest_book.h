#pragma once
// The guest book's badge counters and window state, the write window's remaining text, the
// payload an entry carries, and the gift history's empty state. The counters follow the pushes
// and responses through the operations below, each keeping UnreadCount = unread entries +
// notices.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "network/messages/protocol_types.h"
#include "network/messages/social_records.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct GetPresentHistoryRes;

// The payload of an entry and of its reply, as JSON text (keys in this order).
struct GuestBookJson {
  QM_RECORD(GuestBookJson);
  proto::String userId;
  proto::String nickName;
  int32_t level = 0;
  proto::String profileUrl;
  proto::String avatarJson;
  proto::String content;

  std::string ToJsonText() const;
  static std::optional<GuestBookJson> FromJsonText(std::string_view text);
  // The writer's text as a label may show it (markup escaped).
  std::string DisplayContent() const;
};

class CDGuestBook : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuestBook);
  static CDGuestBook* Get();

  QM_BINDABLE(PropertyInt, int32_t, NoticeCount)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, UnreadArticleCount)
  QM_BINDABLE(PropertyInt, int32_t, UnreadCount)
  QM_BINDABLE(PropertyInt, int32_t, GuildUnreadCount)
  QM_BINDABLE(PropertyInt, int32_t, RemainText)
  QM_BINDABLE(PropertyBool, bool, IsShowRefesh)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ActivityTitle)
  // The guest book window shows the player's own book (the window keeps it current): a new
  // entry then offers the refresh.
  bool IsShowingOwnBook = false;
  std::vector<proto::Obj<GuestBook>> recentGuestBooks;

  void OnTimelineInfo(int32_t unreadGuestBook, int32_t guestBookNotices, int32_t unreadGuildBoard);
  // A new entry; during the tutorial up to four are kept, otherwise only the newest.
  void OnNewEntry(const proto::Obj<GuestBook>& entry, bool inTutorial);
  // A new entry counted unread (the shown own guest book offers its refresh).
  void CountNewEntry();
  rt::Sink<void()> OnNewEntryCounted() { return m_NewEntryCounted.GetSink(); }
  void OnNotice();
  void OnNewGuildBoardPost() { SetGuildUnreadCount(GuildUnreadCount() + 1); }
  void OnUnreadCount(int32_t count);
  void OnActivityCount(int32_t count);
  void OnGuildBoardRequested() { SetGuildUnreadCount(0); }
  void OnGuestBookShown();
  // The notices are read; the unread entries stay counted.
  void OnActivityShown();

 private:
  void Sum() { SetUnreadCount(UnreadArticleCount() + NoticeCount()); }
  rt::Signal<void()> m_NewEntryCounted;
};

class CDGuestBookWrite : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuestBookWrite);
  static CDGuestBookWrite* Get();
  QM_BINDABLE(PropertyInt, int32_t, RemainText)
  QM_BINDABLE(PropertyString, std::optional<std::string>, TitleText)
  void OnShow();
  // Characters left after an edit, in UTF-16 units, never below 0.
  void OnEdit(std::string_view text);
};

class CDGiftHistory : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGiftHistory);
  static CDGiftHistory* Get();
  QM_BINDABLE(PropertyBool, bool, IsGiftHistoryEmpty)
  QM_BINDABLE(PropertyString, std::optional<std::string>, EmptyMessage)
  void OnPage(size_t entries, size_t rowsShown, bool isIos);
  // A page of the sent-gift history, told to the history window made by type.
  static QmWindowAsk<void(const GetPresentHistoryRes&)>& PageReceived();
};
