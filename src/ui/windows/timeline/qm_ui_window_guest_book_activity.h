#pragma once
// The guest book's activity (window type Guestbook_Activity): the player's guest-book notices
// (replies, new followers, guild events) page by page, newest first within a page, blocked
// players' notices kept but without a row; a reply notice opens its entry in the detail view
// over the list (sub-state Guestbook_Activity_show). A page moves the next offset when it
// arrives, so a page asked again after a failure or a refused duplicate is never skipped.
// And the menu on one entry, reply or notice (window type Guestbook_Setting): report, delete and
// edit as the row that opens it decides (presentation only: the server authorises each call).
// Both hear their replies (CDGuestBookReplies) for their whole life: a page shows the activity.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/social/qm_timeline_row_owner.h"
#include "ui/windows/timeline/qm_timeline_window_finder.h"

struct GuestBook;
struct PlayerNotice;
class QmMsgBox;
class QmUIWindowGuestBookMain;
class QmUILayoutScrollView;
class QmUISubState;
class QmUIChildWidgetAlign;
namespace rt::ui {
class UILabel;
class UIPanel;
}  // namespace rt::ui

class QmUIWindowGuestBookActivity : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuestBookActivity);
  QmUIWindowGuestBookActivity();

  static constexpr const char* kWindowShow = "Window_Show";
  static constexpr const char* kDetailShow = "Guestbook_Activity_show";

  rt::Ref<QmUILayoutScrollView> LayoutScrollView;
  rt::Ref<rt::GameObject> Sprite_Empty;
  rt::Ref<QmUILayoutScrollView> GuestBookScrollView;
  rt::Ref<rt::GameObject> Sprite_Empty_Detail;
  std::shared_ptr<QmUILayoutItem> mLayoutItem;
  rt::Ref<rt::ui::UILabel> Label_GuestBook_Title;
  rt::Ref<rt::ui::UIPanel> m_Rect;
  rt::Ref<QmUISubState> UISubState;

  std::vector<std::shared_ptr<PlayerNotice>> mPlayerNotices;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItems;  // the paging row included
  int32_t Nextoffset = 0;
  bool bPaging = false;
  // Where the detail's entry row finds the family's other windows (the activity is this one).
  QmTimelineWindowFinder RowWindows = QmTimelineWindowFinder::Screen();

  void GuestBook_GetActivity(int32_t offset);
  void SetPlayerNotices(const std::vector<std::shared_ptr<PlayerNotice>>& list);
  void ShowOneGuestBookDetail(const std::shared_ptr<GuestBook>& entry);
  void ResetDetailView();
  // Sets the sub-state at once; false when the window has no such state.
  bool SetSubState(const std::string& state);
  bool IsShowingDetail() const;
  void OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);
  void OnClickClose() { CloseWindow(); }
  void OnClickBack();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  void init();
  void InitLayoutScroll();
  static rt::Routine PageRoutine(rt::Ref<QmUIWindowGuestBookActivity> self, int32_t offset);
  // A new follower's notice: the follower's book when it is the one shown under the activity
  // (its write window opens), else the guest book ends and the player visits the follower.
  void OpenFollower(const std::string& followerId);
  // A reply written to the entry in the detail view shows there at once.
  void ShowAnsweredReply(const std::shared_ptr<GuestBook>& entry);

  std::shared_ptr<QmUILayoutGroup> noticeGroup_;
  std::optional<int32_t> asked_;  // the page on its way
  bool adding_ = false;
  rt::ScopedConnection notices_, detail_, replied_;
};

class QmUIWindowGuestBookSetting : public QmUIWindow, public QmGuestBookSettingTarget {
 public:
  RT_DESCRIBED(QmUIWindowGuestBookSetting);
  QmUIWindowGuestBookSetting();

  rt::Ref<rt::GameObject> Button_Report, Button_Delete, Button_Edit;
  rt::Ref<QmUIChildWidgetAlign> align;
  std::shared_ptr<GuestBook> currentBookData;
  GuestBookSettingType settingType = GuestBookSettingType::Normal;
  bool isShowActivity = false;
  bool isOpenByFriendHome = false;
  // Where the menu finds the guest book and its activity (the window manager's by default).
  std::function<QmUIWindowGuestBookMain*()> findMain;
  std::function<QmUIWindowGuestBookActivity*()> findActivity;

  void Init(const std::shared_ptr<GuestBook>& entry, GuestBookSettingType type, bool showReport, bool showDelete,
            bool showEdit, bool isOpenByActivity, bool isOpenByFriendHome);
  void Init(const QmGuestBookSettingAsk& ask) override;
  void OnClick_Report();
  void OnClick_Delete();
  void OnClickEdit();
  void OnClickClose() { CloseWindow(); }
  // The request answers (success only).
  void OnResReport();
  void OnResDiscard();
  void OnResDelete();
  void OnResDeleteComment();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;

 private:
  // The entry left the main window's rows: the menu forgets it and closes; otherwise it stays.
  void Finish(bool removed);
  std::shared_ptr<QmMsgBox> box_;
  std::vector<rt::ScopedConnection> answers_;
};

// The visit step that shows the friend write window for the visited home's book.
class QmTask_OpenFriendGuestbookWrite;
// The end of a visit asked with the guest-book flag: the guest book on the visited player's
// book in its friend mode, then, behind the home's loading steps, its write window.
void QmOpenGuestBookAfterVisit(const std::string& userId, const std::string& nickname);
