#pragma once
// The guest book of a home: its notice entry, paged entries, the unread and activity counters
// the main menu shows, entry details, writing, editing, removing, reporting and discarding
// entries, and the one comment an entry may carry. Each routine hands its reply to the window
// that asked. The writer of an entry is always the signed-in player: the identity inside an
// entry's body is stamped from the player's own profile before it is sent. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct GuestBook;
struct GuestBookJson;
struct PlayerNotice;
struct ModifyGuestBookCommentRes;
struct ModifyGuestBookRes;
struct WriteGuestBookCommentRes;

// The guest-book windows as the replies reach them. The fallback keeps nothing.
enum class QmGuestBookWriter : int32_t { Own = 0, Friend = 1 };
class IQmGuestBookWindows {
 public:
  virtual ~IQmGuestBookWindows() = default;
  // The main window.
  virtual void SetGuestBookNotice(const std::shared_ptr<GuestBook>& notice) = 0;
  virtual void SetGuestBookDatas(const std::vector<std::shared_ptr<GuestBook>>& page, bool append) = 0;
  virtual void OnResRemoveAll() = 0;
  // The activity window.
  virtual void SetPlayerNotices(const std::vector<std::shared_ptr<PlayerNotice>>& notices) = 0;
  virtual void ShowOneGuestBookDetail(const std::shared_ptr<GuestBook>& entry) = 0;
  // The write windows (own book or another player's).
  virtual void OnRegistGuestbookComplete(QmGuestBookWriter writer, const std::shared_ptr<GuestBook>& entry) = 0;
  virtual void OnModifyGuestbookComplete(QmGuestBookWriter writer, const ModifyGuestBookRes& res) = 0;
  virtual void OnRegistGuestbookCommentComplete(const WriteGuestBookCommentRes& res) = 0;
  virtual void OnModifyGuestbookCommentComplete(const ModifyGuestBookCommentRes& res) = 0;
  // The entry menu.
  virtual void OnResDelete() = 0;
  virtual void OnResDeleteComment() = 0;
  virtual void OnResReport() = 0;
  virtual void OnResDiscard() = 0;
};
// Answers nothing: the client before any guest-book window (the seam's fallback).
class QmNoGuestBookWindows final : public IQmGuestBookWindows {
 public:
  void SetGuestBookNotice(const std::shared_ptr<GuestBook>&) override {}
  void SetGuestBookDatas(const std::vector<std::shared_ptr<GuestBook>>&, bool) override {}
  void OnResRemoveAll() override {}
  void SetPlayerNotices(const std::vector<std::shared_ptr<PlayerNotice>>&) override {}
  void ShowOneGuestBookDetail(const std::shared_ptr<GuestBook>&) override {}
  void OnRegistGuestbookComplete(QmGuestBookWriter, const std::shared_ptr<GuestBook>&) override {}
  void OnModifyGuestbookComplete(QmGuestBookWriter, const ModifyGuestBookRes&) override {}
  void OnRegistGuestbookCommentComplete(const WriteGuestBookCommentRes&) override {}
  void OnModifyGuestbookCommentComplete(const ModifyGuestBookCommentRes&) override {}
  void OnResDelete() override {}
  void OnResDeleteComment() override {}
  void OnResReport() override {}
  void OnResDiscard() override {}
};
rt::Seam<IQmGuestBookWindows>& GuestBookWindowsSeam();

class QmRequestGuestBook {
 public:
  static constexpr int32_t kFriend_Cannot_Visit = 7107;
  static constexpr int32_t kUser_Profile_Cannot_Open = 7141;

  static rt::Routine GetGuestBookNotice(std::string userId);
  static rt::Routine GetGuestBook(std::string userId, int32_t offset, int32_t limit);
  // After a 200 it queues exactly one GetGuestBook_ActivityCount.
  static rt::Routine GetGuestBook_UnreadCount();
  static rt::Routine GetGuestBook_ActivityCount();
  static rt::Routine GetGuestBookActivity(int32_t offset);
  static rt::Routine GetGuestBookInfo(std::string guestbookId);
  // type: "GENERAL", "PRIVATE" or "NOTICE"; isFriend: the book is another player's.
  static rt::Routine GetGuestBook_Write(std::string hostId, std::string guestId, GuestBookJson gb, std::string type,
                                        bool isFriend);
  static rt::Routine GetGuestBook_Remove(std::string guestBookId);
  static rt::Routine GetGuestBook_Comment_Write(std::string guestBookId, GuestBookJson gb);
  static rt::Routine GetGuestBook_Comment_Modify(std::string guestBookId, GuestBookJson gb);
  static rt::Routine GetGuestBook_Comment_Remove(std::string guestBookId);
  static rt::Routine ReportGuestBook(std::string guestBookId);
  static rt::Routine DiscardGuestBook(std::string guestBookId);
  static rt::Routine GuestBook_Modify(std::string guestbookId, GuestBookJson gb, bool fromFriend);
  static rt::Routine SetGuestBook_RemoveAll(std::string lastBookId);

  // Queues one of the above under its own name (allowSameName false).
  static bool Queue(const std::string& name, rt::Routine routine);
  // The body as sent: the writer's id, nickname and level are the signed-in player's.
  static GuestBookJson StampOwnWriter(GuestBookJson gb);
};
