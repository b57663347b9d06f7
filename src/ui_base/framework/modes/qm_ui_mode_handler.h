#pragma once
// Lets a button change the UI mode with no code of its own: its operations are bound to the
// button's click by name in the template, can wait a fixed time first, and the begin and end
// operations obey the tutorial's button gate.

#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "foundation/ui_services/qm_ui_enums.h"

class QmUIModeHandler : public rt::Component {
 public:
  RT_DESCRIBED(QmUIModeHandler);
  QmUIModeHandler();

  std::string modeName = "None";
  eQmUIMode mode = eQmUIMode::None;
  float WaitSeconds = 0;

  void InitMode();
  void BeginMode();
  void EndMode();
  void ForceEndMode();
  void SecondMode();

  void Do_InitMode();
  void Do_BeginMode();
  void Do_EndMode();
  void Do_ForceEndMode();
  void Do_SecondMode();

 protected:
  void Awake() override;

 private:
  bool TutorialRefuses() const;
  bool ModeRefused() const;
  void Run(const char* worker, void (QmUIModeHandler::*work)());
};
