#pragma once
// The plaza's emotion picker: its list and background sit against the chat panel's emotion point
// whatever size the panel has (their top and bottom follow that point). Its buttons carry the
// plaza's emotion handler.

#include "ui_base/framework/qm_ui_window.h"

namespace rt {
class GameObject;
}
namespace rt::ui {
class UIWidget;
}

class QmUIWindowSquareChatEmoji : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowSquareChatEmoji);

  rt::Ref<rt::ui::UIWidget> EmojiList, EmojiBg;
  rt::Ref<rt::GameObject> go;

  QmUIWindowSquareChatEmoji();
  static QmUIWindowSquareChatEmoji* Get();
  // Its close button, which the back key presses: the picker goes, the plaza stays.
  void OnButton_Close() { CloseWindow(); }

  // The two widgets follow the chat panel's emotion point again (after a size change).
  void ResetLoc();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
};
