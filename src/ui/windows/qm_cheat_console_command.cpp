/*
 * Looks up the cheat console anew for each command and drops the text when there is none.
 */
#include "ui/windows/qm_cheat_console_command.h"

#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/qm_ui_window_developer.h"

std::function<void(const std::string&)> MakeQmCheatConsoleCommand() {
  return [](const std::string& command) {
    if (QmUIWindowCheatConsole* console = QmUIMode::WindowCheatConsole()) console->RequestCheatCommand(command);
  };
}
