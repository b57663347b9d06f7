#pragma once
// How a guest-book row's reply button opens the own book's write window prepared for a reply to
// the entry. The write window hears the ask for its life.

#include <string>

#include "foundation/ui_services/qm_window_ask.h"

class CDGuestBookWindowAsks {
 public:
  static CDGuestBookWindowAsks& Get() {
    static CDGuestBookWindowAsks asks;
    return asks;
  }
  QmWindowAsk<void(const std::string& guestBookId)> ReplyTo{eQmWindowType::Guestbook_user_write};
};
