#pragma once
// The guest book (window type Guestbook_main, UI modes Guestbook and Friend_Guestbook): one
// home's book at a time, the player's own or a visited one's. The notice comes first, then the
// entries page by page, newest first within a page; entries by blocked or blocking players are
// dropped, and in an NPC's book only the first page loads and other players' secret entries get
// no row. Writes, edits, replies and removals change the loaded list and its rows in place.
// The loaded list and its paging are CDGuestBookReplies' (its replies store them); the window
// places their rows, hears the book's replies while it shows, and the answers to the owner's
// replies for its whole life.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/messages/social_records.h"
#include "runtime/base/signal.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/social/qm_timeline_row_owner.h"
#include "ui/windows/timeline/qm_timeline_window_finder.h"

class QmUILayoutScrollView;
class QmUISubState;
class QmUIChildWidgetAlign;
class QmMsgBox;
namespace rt::ui {
class UIButton;
class UIPanel;
}  // namespace rt::ui

class QmUIWindowGuestBookMain : public QmUIWindow, public QmGuestBookTarget {
 public:
  RT_DESCRIBED(QmUIWindowGuestBookMain);
  QmUIWindowGuestBookMain();

  // Template parts.
  rt::Ref<QmUILayoutScrollView> GuestBookScrollView;
  rt::Ref<rt::GameObject> Sprite_Empty, Widget_Alarm;
  rt::Ref<rt::GameObject> Button_Refresh, Button_Remove, Button_Write_Main, Button_Write_Friend;
  rt::Ref<QmUIChildWidgetAlign> Widget_Group_Btn;
  rt::Ref<rt::ui::UIPanel> m_Rect;
  rt::Ref<QmUISubState> UISubState;
  rt::Color SlotColor_Normal = rt::Color::White();
  rt::Color SlotColor_Sceret = rt::Color::White();

  // State (the loaded entries and their paging: CDGuestBookReplies::Loaded()).
  std::vector<std::shared_ptr<QmUILayoutItem>> GuestBookLayoutItemDatas;  // the paging row included
  std::string hostId, myId;
  bool hasInit = false;
  std::string CommentTarget_GBId;
  // Where the entry rows find the family's other windows (the book is this one).
  QmTimelineWindowFinder RowWindows = QmTimelineWindowFinder::Screen();

  // ---- Opening ----
  void InitByMainButton() {}
  void InitWithHostId(const std::string& id);
  void ChangeGuestBook(const std::string& id);
  void SetGuestBookSubstate();
  void OnRefresh();
  bool IsMyGuestBook() const override { return myId == hostId; }

  // ---- Replies (told once the book stored them) ----
  // The notice is in: the first page is asked for.
  void SetGuestBookNotice(const std::shared_ptr<GuestBook>& notice);
  // A page's stored entries get their rows (the first page's under the notice).
  void SetGuestBookDatas(const std::vector<std::shared_ptr<GuestBook>>& page, bool append);
  void OnResRemoveAll();

  // ---- Local updates ----
  void AddOneGuestBookData(const std::shared_ptr<GuestBook>& entry);
  void ModifyGuestbook(const std::shared_ptr<GuestBook>& entry);
  void OnRegistGuestbookCommentComplete(const std::shared_ptr<GuestBook>& entry);
  void SetCommentTargetId(const std::string& id) override { CommentTarget_GBId = id; }
  rt::Color SlotColorNormal() const override { return SlotColor_Normal; }
  rt::Color SlotColorSecret() const override { return SlotColor_Sceret; }
  bool IsTargetShown() const override { return IsShowWindow(); }
  void OnSubmitComment(const std::string& text);
  bool RemoveNotice();
  // Whether the notice has its row in the list.
  bool HasNoticeRow() const;
  bool RemoveLayoutItem(const std::string& id, GuestBook::Type type);
  bool RemoveComment(const std::string& id);
  void OnClick_RemoveAll();

  // ---- Buttons ----
  void SetRefreshButton(bool active);
  void SetRemoveButton(bool active);
  bool IsRemoveButtonEnabled() const { return removeEnabled_; }

  void GetActivityCount();
  std::shared_ptr<GuestBook> GetGuestBookData(const std::string& id) const;
  // The sub-state set as the next step of the global task group.
  void SetSubState(const std::string& state) override;
  std::string LastSubState() const override;

  void OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);
  // Notice first, then newest first; equal times keep their order.
  static void SortGuestBooks(std::vector<std::shared_ptr<GuestBook>>& entries);

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  // Each time the window becomes active.
  void OnEnable() override;

 private:
  void init();
  void AskNotice();
  void AskPage(int32_t pageOffset);
  // Queues one of the load's requests; `held` lives as long as the request's routine.
  void Ask(const char* name, rt::Routine request, std::shared_ptr<void> held = nullptr);
  void InitLayoutScroll();
  void ClearRows();
  void AddLayoutItems(const std::vector<std::shared_ptr<GuestBook>>& entries);
  void Refresh();
  void Realign();
  void SetEmpty(bool empty);
  void ApplyPageButtons();
  void ApplyAddButtons(const GuestBook& added);
  void ApplyRemoveButtons();
  bool IsNpcBook() const;

  std::shared_ptr<QmUILayoutGroup> entryGroup_;
  // Rows are being placed: the paging row coming into view then asks for nothing.
  bool placing_ = false;
  bool removeEnabled_ = false;
  std::shared_ptr<QmMsgBox> box_;
  rt::ScopedConnection replyAnswered_;

  // A reply's answer shown here, whichever window sent it: a refusal reloads the book (box 7266
  // for an edited reply, 7076 for a new one), else box 7075 and the reply shown.
  void ShowReplyAnswer(const std::shared_ptr<GuestBook>& entry, int32_t errCode, bool edited);
};

// An answer with no nickname or a level of 0 shows the player's own.
void QmGuestBookFillOwnWriter(GuestBook& entry);
