#pragma once
// The tutorial's speech window: an NPC portrait says a tutorial line. The line is the bindable
// comment of the tutorial's own comment record (CDTutorial::Get), which the label shows.

#include <cstdint>
#include <string>

#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UILabel;
class UIPanel;
}  // namespace rt::ui
class QmObjectHandler;

class QmUIWindowTutorialComment : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTutorialComment);

  rt::Ref<QmObjectHandler> NPC_Handler;
  rt::Ref<rt::ui::UIPanel> NPC_Rect;
  rt::Ref<rt::ui::UILabel> Label_Comment;
  float offset_Y = 0;

  static QmUIWindowTutorialComment* Get();
  // A talk step's line: placed, its NPC spawned, the text stored and the window shown (the
  // object is switched off and on around the show so the bound label takes the new text).
  static void ShowComment(int32_t npcId, float offsetY, const std::string& text);

  void SetOffsetY(float y);
  void SetNPCObject(int32_t npcId);
  void Close() { CloseWindow(); }

 protected:
  void OnShowAfter() override;
};
