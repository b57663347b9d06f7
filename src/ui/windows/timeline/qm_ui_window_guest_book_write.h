#pragma once
// The two guest-book write windows: the player's own book (window type Guestbook_user_write:
// a new entry or notice, the owner's reply to an entry, edits of both) and the visited home's
// book (Guestbook_friend_write: a new entry, secret or not, and edits of the player's own
// entries there). Both wrap one typed text with the writer's look into the entry body, check
// its words, send it and hand the server's answer to the guest book's main window; each hears
// the answers to its writes (CDGuestBookReplies) for its whole life. The writer's name and level
// inside a body are stamped from the signed-in player by the requests.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/social/cd_guest_book_replies.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

struct GuestBook;
struct GuestBookJson;
struct ModifyGuestBookRes;
class QmMsgBox;
class QmUIWindowGuestBookMain;
enum class GuestBookSettingType : int32_t;
namespace rt::ui {
class UIButton;
class UIInput;
class UILabel;
class UIToggle;
}  // namespace rt::ui

enum class GuestBookEditType : int32_t { NONE = 0, WRITE = 1, COMMENT = 2, MODIFY = 3, MODIFY_COMMENT = 4 };

// What both write windows share: the counter, the send button, the body, closing and the toggle.
class QmGuestBookWriteWindow : public QmUIWindow {
 public:
  RT_DESCRIBED(QmGuestBookWriteWindow);
  QmGuestBookWriteWindow();

  rt::Ref<rt::ui::UILabel> Label_Title, Label_TextCount;
  rt::Ref<rt::ui::UIInput> Input_Message;
  rt::Ref<rt::ui::UIButton> Button_Send;
  GuestBookEditType EditType = GuestBookEditType::NONE;
  std::string Target_GuestBookId;

  // The main window the answers go to (the window manager's by default).
  std::function<QmUIWindowGuestBookMain*()> findMain;

  virtual void OnSubmit() {}
  // The answers (a write reaches here on 200 only: other results keep the window open).
  virtual void OnRegistGuestbookComplete(int32_t /*result*/, const std::shared_ptr<GuestBook>& /*entry*/) {}
  virtual void OnModifyGuestbookComplete(const ModifyGuestBookRes& /*res*/) {}
  void OnClose();
  void OnClickToggle();
  void OnChangeInput();

  std::string InputText() const;
  bool IsSendEnabled() const;
  bool ToggleOn() const;

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  virtual rt::ui::UIToggle* Toggle() const { return nullptr; }
  // Whose book this window writes to (none: it hears no answer).
  virtual std::optional<QmGuestBookWriter> Writer() const { return std::nullopt; }
  // The text whose emptiness lets the window close without asking.
  virtual std::string CloseText() const { return InputText(); }
  virtual bool AsksAsEdit() const;
  // The body of the typed text, or none (nothing typed, or a forbidden word: its box shown).
  std::optional<GuestBookJson> BuildBody(bool withProfileUrl) const;
  void PrepareInput(const std::string& text);
  void SetToggle(bool shown, bool on);
  void SetTitle(const std::string& title);
  QmUIWindowGuestBookMain* Main() const;

  std::shared_ptr<QmMsgBox> box_;
  std::vector<rt::ScopedConnection> answers_;
};

class QmUIWindowGuestBookWrite : public QmGuestBookWriteWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuestBookWrite);
  QmUIWindowGuestBookWrite();

  rt::Ref<rt::ui::UIToggle> Toggle_Notice;

  void InitMine();
  void InitComment(const std::string& guestBookId);
  void InitModify(const std::shared_ptr<GuestBook>& entry, GuestBookSettingType settingType);
  void OnSubmit() override;

  // A reply's answer shows in the main window; this window closes.
  void OnRegistGuestbookComplete(int32_t result, const std::shared_ptr<GuestBook>& entry) override;
  void OnModifyGuestbookComplete(const ModifyGuestBookRes& res) override;


 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  rt::ui::UIToggle* Toggle() const override;
  std::optional<QmGuestBookWriter> Writer() const override { return QmGuestBookWriter::Own; }

 private:
  void SendEntry(const char* type);
  void AskNotice();
  void SendReply();

  rt::ScopedConnection replyAsked_;
};

class QmUIWindowGuestBookFriendWrite : public QmGuestBookWriteWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuestBookFriendWrite);
  QmUIWindowGuestBookFriendWrite();

  rt::Ref<rt::ui::UIToggle> Toggle_Secret;

  void InitByFriendId(const std::string& friendId, const std::string& friendName);
  void InitModify(const std::shared_ptr<GuestBook>& entry);
  void OnSubmit() override;

  void OnRegistGuestbookComplete(int32_t result, const std::shared_ptr<GuestBook>& entry) override;
  void OnModifyGuestbookComplete(const ModifyGuestBookRes& res) override;

 protected:
  rt::ui::UIToggle* Toggle() const override;
  std::optional<QmGuestBookWriter> Writer() const override { return QmGuestBookWriter::Friend; }
  std::string CloseText() const override;
  bool AsksAsEdit() const override { return EditType == GuestBookEditType::MODIFY; }

 private:
  void SendEntry();
};

// An edit's answer shown in the main window: a refusal (box 7266) reloads the book, else box
// 7075 and the entry changed in place.
void QmGuestBookShowModifyAnswer(QmUIWindowGuestBookMain* main, const ModifyGuestBookRes& res);
