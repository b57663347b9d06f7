#pragma once
// The guild square's HUD menu (window type Guild_hud_main, shown by the UI mode Guild_Joined):
// the guild office, the member list, the position board, the guild board and the way home
// (home, the plaza or stay). Beside it the HUD's right-top group (Guild_Hud_Group_RT), a
// window with no behaviour of its own.

#include <memory>

#include "runtime/base/seam.h"
#include "src/ui/framework/qm_ui_window.h"

class QmMsgBox;

// The office and position-board windows the menu opens. The fallback is a client without them:
// the buttons open nothing (rather than a mode with no window to leave it by).
class IQmGuildOfficeEntry {
 public:
  virtual ~IQmGuildOfficeEntry() = default;
  // Asks for the guild's office data and enters the office's mode.
  virtual void OpenOffice() = 0;
  // Fills the position boards and enters their mode.
  virtual void OpenPositionBoard() = 0;
};
rt::Seam<IQmGuildOfficeEntry>& GuildOfficeEntrySeam();

class QmUIWindowGuildMainMenu : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildMainMenu);
  QmUIWindowGuildMainMenu();

  void OnButton_GuildOffice();
  void OnButton_GuildAssociationMember();
  void OnButton_GuildPostionBoard();
  void OnButton_GuildTimeLine();
  // Asks where to go: home (yes), the plaza (no) or nowhere (cancel).
  void GoHome();

  const std::shared_ptr<QmMsgBox>& OpenBox() const { return m_msgBox; }

 protected:
  void OnHideAfter() override;

 private:
  std::shared_ptr<QmMsgBox> m_msgBox;
};

class QmUIWindowGuildhudGroupRT : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildhudGroupRT);
};
