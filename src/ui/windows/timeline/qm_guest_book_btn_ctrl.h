#pragma once
// The buttons that open the guest book (the own one, or the visited home's) and its two write
// windows. It holds the guest book's counters as its context, so its badges can show them.

#include "runtime/base/members_decl.h"
#include "runtime/binding/data_context.h"

class QmGuestBookBtnCtrl : public rt::binding::DataContext {
 public:
  RT_DESCRIBED(QmGuestBookBtnCtrl);
  QmGuestBookBtnCtrl();

  void OnClickMyGuestBook();
  void OnClickVisitFriend();
  void OnClick_Write_Mine();
  void OnClick_Write_Friend();

 protected:
  void Awake() override;
};

// While a reply is being written in the guest book, its write buttons do nothing.
bool QmGuestBookWriteButtonsBlocked();
