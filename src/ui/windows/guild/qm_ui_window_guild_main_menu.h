#pragma once
// The guild square's HUD menu (window type Guild_hud_main, shown by the UI mode Guild_Joined):
// the guild office, the member list, the position board, the guild board and the way home
// (home, the plaza or stay). Beside it the HUD's right-top group (Guild_Hud_Group_RT), a
// window with no behaviour of its own.

#include <memory>

#include "ui_base/framework/qm_ui_window.h"

class QmMsgBox;

class QmUIWindowGuildMainMenu : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildMainMenu);
  QmUIWindowGuildMainMenu();

  // Asks for the guild's office data and enters the office's mode.
  void OnButton_GuildOffice();
  void OnButton_GuildAssociationMember();
  // Fills the position boards and enters their mode.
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
