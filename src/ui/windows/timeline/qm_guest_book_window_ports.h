#pragma once
// The guest book's answers to the requests' guest-book port: the notice, page and remove-all
// replies reach the main window, and so does a reply's answer while the write windows are not
// in this client. Every other call goes to the answer installed before.

#include <functional>
#include <memory>

#include "src/requests/qm_request_guest_book.h"

class QmUIWindowGuestBookMain;

class QmGuestBookWindowsPort final : public IQmGuestBookWindows {
 public:
  // find: the main window when it exists (the window manager's by default).
  using Finder = std::function<QmUIWindowGuestBookMain*()>;
  QmGuestBookWindowsPort(std::shared_ptr<IQmGuestBookWindows> below, Finder find = Screen());
  static Finder Screen();

  void SetGuestBookNotice(const std::shared_ptr<GuestBook>& notice) override;
  void SetGuestBookDatas(const std::vector<std::shared_ptr<GuestBook>>& page, bool append) override;
  void OnResRemoveAll() override;
  // Box 7075 and the entry's reply shown; a refusal: box 7076 and the book reloaded.
  void OnRegistGuestbookCommentComplete(const WriteGuestBookCommentRes& res) override;

  void SetPlayerNotices(const std::vector<std::shared_ptr<PlayerNotice>>& notices) override;
  void ShowOneGuestBookDetail(const std::shared_ptr<GuestBook>& entry) override;
  void OnRegistGuestbookComplete(QmGuestBookWriter writer, const std::shared_ptr<GuestBook>& entry) override;
  void OnModifyGuestbookComplete(QmGuestBookWriter writer, const ModifyGuestBookRes& res) override;
  void OnModifyGuestbookCommentComplete(const ModifyGuestBookCommentRes& res) override;
  void OnResDelete() override;
  void OnResDeleteComment() override;
  void OnResReport() override;
  void OnResDiscard() override;

 private:
  IQmGuestBookWindows& Below() const;
  std::shared_ptr<IQmGuestBookWindows> below_;
  Finder find_;
};
