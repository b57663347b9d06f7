#include "flow/wiring/qm_client_wiring.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "social/qm_space_characters.h"
#include "social/qm_space_world.h"
#include "ui/windows/social/qm_ui_window_square_menu_focus_char.h"

namespace {

// The focus menus answer the shared spaces' menu calls (the emotion target, the closes on a drag
// or a pause); the chat lines and the pet catch go on below.
class FocusMenuSpaceWindows final : public IQmSpaceWindows {
 public:
  explicit FocusMenuSpaceWindows(std::shared_ptr<IQmSpaceWindows> below)
      : below_(below ? std::move(below) : std::make_shared<QmSpaceChatLog>()) {}
  void ClearChatList(FieldType space) override { below_->ClearChatList(space); }
  void AddChatLine(FieldType space, const QmSpaceChatLine& line) override { below_->AddChatLine(space, line); }
  void SetChatNotice(FieldType space, const std::string& notice) override { below_->SetChatNotice(space, notice); }
  bool IsPetCatchShown() const override { return below_->IsPetCatchShown(); }
  void AddPetCatchLine(const QmSpaceChatLine& line) override { below_->AddPetCatchLine(line); }
  void ShowNotice(const std::string& text) override { below_->ShowNotice(text); }
  std::vector<std::string> ShownFocusMenuPlayers() const override { return QmUIWindowSquareMenuFocusChar::ShownPlayers(); }
  void CloseFocusMenus() override { QmUIWindowSquareMenuFocusChar::CloseAll(); }

 private:
  std::shared_ptr<IQmSpaceWindows> below_;
};

}  // namespace

void QmWireWindowsFocusMenu() {
  CharacterMenuSeam().Install(
      QmCharacterMenuOpen([](QmObjectHandler& character) { QmUIWindowSquareMenuFocusChar::OpenFor(character); }));
  SpaceWindowsSeam().Install(std::make_shared<FocusMenuSpaceWindows>(SpaceWindowsSeam().Installed()));
}
