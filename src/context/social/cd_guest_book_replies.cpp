#include "context/social/cd_guest_book_replies.h"

CDGuestBookReplies* CDGuestBookReplies::Get() {
  static CDGuestBookReplies instance;
  return &instance;
}
