#pragma once
// What the guest-book replies tell the windows that show the book, its activity, the entry menu
// and the write windows. Each is raised at its step of the reply (delivered at once, in the same
// frame). The book hears its pages while it shows; the activity, the entry menu and the write
// windows hear their answers for their whole life (the activity shows itself on a page). The one
// instance lives for the run, so windows keep their connections across a login.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/signal.h"

struct GuestBook;
struct ModifyGuestBookRes;
struct PlayerNotice;

// Whose book a write or an edit went to: the player's own, or another player's.
enum class QmGuestBookWriter : int32_t { Own = 0, Friend = 1 };

class CDGuestBookReplies {
 public:
  static CDGuestBookReplies* Get();

  using Entries = std::vector<std::shared_ptr<GuestBook>>;
  using Notices = std::vector<std::shared_ptr<PlayerNotice>>;

  // ---- The book: its notice (none without one), a page of entries, everything removed
  void Notice(const std::shared_ptr<GuestBook>& notice) { m_Notice.Raise(notice); }
  void Page(const Entries& page) { m_Page.Raise(page); }
  void RemovedAll() { m_RemovedAll.Raise(); }
  rt::Sink<void(const std::shared_ptr<GuestBook>&)> OnNotice() { return m_Notice.GetSink(); }
  rt::Sink<void(const Entries&)> OnPage() { return m_Page.GetSink(); }
  rt::Sink<void()> OnRemovedAll() { return m_RemovedAll.GetSink(); }

  // ---- The activity: a page of notices, one entry's detail (none when it is gone)
  void PlayerNotices(const Notices& notices) { m_Notices.Raise(notices); }
  void Detail(const std::shared_ptr<GuestBook>& entry) { m_Detail.Raise(entry); }
  rt::Sink<void(const Notices&)> OnPlayerNotices() { return m_Notices.GetSink(); }
  rt::Sink<void(const std::shared_ptr<GuestBook>&)> OnDetail() { return m_Detail.GetSink(); }

  // ---- Writes (on success only), edits, and the owner's reply to an entry (written or edited;
  // errCode 0 when the server took it)
  void Written(QmGuestBookWriter writer, const std::shared_ptr<GuestBook>& entry) { m_Written.Raise(writer, entry); }
  void Modified(QmGuestBookWriter writer, const ModifyGuestBookRes& res) { m_Modified.Raise(writer, res); }
  void ReplyAnswered(const std::shared_ptr<GuestBook>& entry, int32_t errCode, bool edited) {
    m_ReplyAnswered.Raise(entry, errCode, edited);
  }
  rt::Sink<void(QmGuestBookWriter, const std::shared_ptr<GuestBook>&)> OnWritten() { return m_Written.GetSink(); }
  rt::Sink<void(QmGuestBookWriter, const ModifyGuestBookRes&)> OnModified() { return m_Modified.GetSink(); }
  rt::Sink<void(const std::shared_ptr<GuestBook>&, int32_t, bool)> OnReplyAnswered() {
    return m_ReplyAnswered.GetSink();
  }

  // ---- The entry menu's answers (success only)
  void Removed() { m_Removed.Raise(); }
  void ReplyRemoved() { m_ReplyRemoved.Raise(); }
  void Reported() { m_Reported.Raise(); }
  void Discarded() { m_Discarded.Raise(); }
  rt::Sink<void()> OnRemoved() { return m_Removed.GetSink(); }
  rt::Sink<void()> OnReplyRemoved() { return m_ReplyRemoved.GetSink(); }
  rt::Sink<void()> OnReported() { return m_Reported.GetSink(); }
  rt::Sink<void()> OnDiscarded() { return m_Discarded.GetSink(); }

 private:
  rt::Signal<void(const std::shared_ptr<GuestBook>&)> m_Notice;
  rt::Signal<void(const Entries&)> m_Page;
  rt::Signal<void()> m_RemovedAll;
  rt::Signal<void(const Notices&)> m_Notices;
  rt::Signal<void(const std::shared_ptr<GuestBook>&)> m_Detail;
  rt::Signal<void(QmGuestBookWriter, const std::shared_ptr<GuestBook>&)> m_Written;
  rt::Signal<void(QmGuestBookWriter, const ModifyGuestBookRes&)> m_Modified;
  rt::Signal<void(const std::shared_ptr<GuestBook>&, int32_t, bool)> m_ReplyAnswered;
  rt::Signal<void()> m_Removed;
  rt::Signal<void()> m_ReplyRemoved;
  rt::Signal<void()> m_Reported;
  rt::Signal<void()> m_Discarded;
};
