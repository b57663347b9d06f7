#pragma once
// The guest book of a home: its notice entry, paged entries, the unread and activity counters
// the main menu shows, entry details, writing, editing, removing, reporting and discarding
// entries, and the one comment an entry may carry. Each routine tells its reply through
// CDGuestBookReplies, heard by the windows that show it; the notice and the pages are stored
// there for the load of the book they were asked for. The writer of an entry is always the
// signed-in player: the identity inside an entry's body is stamped from the player's own profile
// before it is sent. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "context/social/cd_guest_book_replies.h"
#include "network/qm_network.h"
#include "runtime/engine/routine.h"

struct GuestBookJson;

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
