#pragma once
// Account creation in the middle of the prologue: the new player picks a star tree, shapes the
// avatar and chooses a nickname, which the server checks before the account is made. The
// window edits the look record the creation request sends (CDAccountCreate); the avatar and
// tree bodies are drawn by the character and field subsystems once they land.

#include <cstdint>
#include <memory>
#include <string>

#include "src/ui/framework/qm_ui_window.h"

class CDAccountCreate;
namespace rt::ui {
class UIInput;
}

class QmUIWindowAccountCreate : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowAccountCreate);
  static constexpr int32_t kDefaultStarTree = 3099;

  // The avatar's facing: left or right, front or back.
  struct Facing {
    bool left = false;
    bool back = false;
    bool operator==(const Facing&) const = default;
  };

  QmUIWindowAccountCreate();

  rt::Ref<QmUISubState> SubState;
  rt::Ref<rt::ui::UIInput> InputNickName;
  rt::Ref<rt::GameObject> TreeChangeEffect;
  float TreeChangeWaitSeconds = 1;
  // The eUnicodeValidOption bits a nickname's characters must fall in.
  int32_t m_unicodeValidOption = 0;

  // The look the request sends (the nickname, the star tree and the parts).
  CDAccountCreate& Look() const;
  bool ValidNickName() const { return m_validNickName; }
  Facing CurrentFacing() const { return m_facing; }
  // The animation the tree components play for the current tree.
  std::string TreeLookAnimation() const;

  void TreeChange(int32_t treeID);
  // Handlers bound on the template.
  void OnClickTreeSelectComplete();
  void OnClickCreateComplete();
  void OnClickCharRotCW();
  void OnClickCharRotCCW();
  void OnClickTree1() { TreeChange(3099); }
  void OnClickTree2() { TreeChange(3100); }
  void OnClickTree3() { TreeChange(3101); }
  void OnClickTree4() { TreeChange(3102); }

  // The nickname rules on a text (UTF-8): 0 passes, else the message that refuses it.
  static int32_t CheckNickName(const std::string& text, int32_t validOption);

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnUpdateUI() override;

 private:
  rt::Routine TreeChangeRoutine(int32_t treeID);
  void ApplyTreeLook();

  bool m_validNickName = false;
  bool m_sendLog = false;
  Facing m_facing;
};
