#pragma once
// The guest book's answers to the requests' guest-book port: the notice, page and remove-all
// replies reach the main window; writes, edits and replies reach the write window that sent
// them (a reply's answer goes to the main window when the own write window is not there); the
// activity pages and entry details reach the activity window, the report and delete answers the
// entry menu. A call whose window is not made goes to the answer installed before.

#include <functional>
#include <memory>

#include "requests/qm_request_guest_book.h"

class QmUIWindowGuestBookMain;
class QmUIWindowGuestBookActivity;
class QmUIWindowGuestBookSetting;
class QmUIWindowGuestBookWrite;
class QmUIWindowGuestBookFriendWrite;

// The write windows when they exist (the window manager's by default).
struct QmGuestBookWriteFinder {
  std::function<QmUIWindowGuestBookWrite*()> own;
  std::function<QmUIWindowGuestBookFriendWrite*()> other;
  static QmGuestBookWriteFinder Screen();
};

// The activity window and the entry menu when they exist (the window manager's by default).
struct QmGuestBookActivityFinder {
  std::function<QmUIWindowGuestBookActivity*()> activity;
  std::function<QmUIWindowGuestBookSetting*()> menu;
  static QmGuestBookActivityFinder Screen();
};

class QmGuestBookWindowsPort final : public IQmGuestBookWindows {
 public:
  // find: the main window when it exists (the window manager's by default).
  using Finder = std::function<QmUIWindowGuestBookMain*()>;
  QmGuestBookWindowsPort(std::shared_ptr<IQmGuestBookWindows> below, Finder find = Screen(),
                         QmGuestBookWriteFinder writers = QmGuestBookWriteFinder::Screen(),
                         QmGuestBookActivityFinder activity = QmGuestBookActivityFinder::Screen());
  static Finder Screen();

  void SetGuestBookNotice(const std::shared_ptr<GuestBook>& notice) override;
  void SetGuestBookDatas(const std::vector<std::shared_ptr<GuestBook>>& page, bool append) override;
  void OnResRemoveAll() override;
  void OnRegistGuestbookCommentComplete(const WriteGuestBookCommentRes& res) override;
  void OnRegistGuestbookComplete(QmGuestBookWriter writer, const std::shared_ptr<GuestBook>& entry) override;
  void OnModifyGuestbookComplete(QmGuestBookWriter writer, const ModifyGuestBookRes& res) override;
  void OnModifyGuestbookCommentComplete(const ModifyGuestBookCommentRes& res) override;

  void SetPlayerNotices(const std::vector<std::shared_ptr<PlayerNotice>>& notices) override;
  void ShowOneGuestBookDetail(const std::shared_ptr<GuestBook>& entry) override;
  void OnResDelete() override;
  void OnResDeleteComment() override;
  void OnResReport() override;
  void OnResDiscard() override;

 private:
  IQmGuestBookWindows& Below() const;
  QmUIWindowGuestBookActivity* Activity() const;
  QmUIWindowGuestBookSetting* Menu() const;
  std::shared_ptr<IQmGuestBookWindows> below_;
  Finder find_;
  QmGuestBookWriteFinder writers_;
  QmGuestBookActivityFinder activity_;
};
