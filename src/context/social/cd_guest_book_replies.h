#pragma once
// What the guest-book replies tell the windows that show the book, its activity, the entry menu
// and the write windows. Each is raised at its step of the reply (delivered at once, in the same
// frame). The book hears its pages while it shows; the activity, the entry menu and the write
// windows hear their answers for their whole life (the activity shows itself on a page). The one
// instance lives for the run, so windows keep their connections across a login.
//
// The book as loaded is kept here, stored by the notice and page replies whether or not a window
// shows it: the book window reads it, and changes it where its own writes, edits and removals
// change the book. Each reset of the book starts a new load; a reply asked for an earlier one is
// dropped when it comes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"

struct GuestBook;
struct ModifyGuestBookRes;
struct PlayerNotice;

// Whose book a write or an edit went to: the player's own, or another player's.
enum class QmGuestBookWriter : int32_t { Own = 0, Friend = 1 };

// The book as its replies loaded it.
struct CDGuestBookLoaded {
  // The notice first when there was one, then the pages' entries in the order they came,
  // blocked and blocking writers left out; a local add sorts the whole list.
  std::vector<std::shared_ptr<GuestBook>> mGuestBookList;
  std::shared_ptr<GuestBook> currnetNotice;
  bool hasNotice = false;
  // Where the last page asked for started, and the next one starts.
  int32_t offset = 0, lastoffset = 0, limit = 50;
  // The next page may be asked for (the last page was not empty and none is out).
  bool bPaging = false;
  // A page of this load was asked for and its request has not ended.
  bool pageOut = false;

  std::shared_ptr<GuestBook> Find(const std::string& guestBookId) const;
};

class CDGuestBookReplies {
 public:
  static CDGuestBookReplies* Get();

  using Entries = std::vector<std::shared_ptr<GuestBook>>;
  using Notices = std::vector<std::shared_ptr<PlayerNotice>>;

  // ---- The book as loaded
  const CDGuestBookLoaded& Loaded() const { return m_Loaded; }
  // The load that a request asked now serves.
  uint32_t Load() const { return m_Load; }
  // Forgets what was loaded and starts a new load (a page still out is dropped when it comes).
  // Paging and the page size carry over.
  void BeginLoad();
  // The book is to be loaded again from its start: the notice no longer counts (its entry stays
  // until the reload).
  void Rewind();
  // The paging row was reached: paging stops until the page comes, and the next offset is moved.
  void NextPage(int32_t pageSize);
  // Marks a page out for as long as the returned hold lives (held by the page's request).
  std::shared_ptr<void> PageAsked();
  // Newest first with the notice ahead; equal times keep their order.
  static void SortGuestBooks(Entries& entries);

  // ---- The book: its notice (none without one), a page of entries, everything removed. The
  // notice and a page are stored for the load they were asked for, then told; the forms without
  // a load serve the current one. A page is told with its entries as stored (blocked writers left
  // out); an empty page ends paging.
  void Notice(const std::shared_ptr<GuestBook>& notice) { Notice(m_Load, notice); }
  void Notice(uint32_t load, const std::shared_ptr<GuestBook>& notice);
  void Page(const Entries& page) { Page(m_Load, page); }
  void Page(uint32_t load, const Entries& page);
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

  // ---- Local changes of the loaded book (by the book window, where its writes, edits and
  // removals change the book)
  // An entry written: a notice becomes the notice; paging resumes unless a page is out.
  void AddLoaded(const std::shared_ptr<GuestBook>& entry);
  // The stored entry of the same id is replaced.
  void ReplaceLoaded(const std::shared_ptr<GuestBook>& entry);
  // The stored entry takes the reply of `answer`; none when it is not loaded.
  std::shared_ptr<GuestBook> SetLoadedComment(const GuestBook& answer);
  // The stored entry's reply goes; none when it is not loaded.
  std::shared_ptr<GuestBook> RemoveLoadedComment(const std::string& guestBookId);
  void EraseLoaded(const std::string& guestBookId);
  // The notice goes from the list and is no longer held.
  void ForgetNotice();
  // A login forgets the loaded book.
  void Reset();

 private:
  CDGuestBookLoaded m_Loaded;
  uint32_t m_Load = 0;
  uint32_t m_PageAsks = 0, m_PageOut = 0;  // the page request out (0: none)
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
