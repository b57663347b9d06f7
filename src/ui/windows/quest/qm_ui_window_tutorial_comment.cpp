/*
 * Puts an NPC portrait and its line of text on screen. ShowComment positions the window, spawns
 * the portrait and stores the text in the shared CDTutorial record before the window is shown.
 * OnShowAfter then makes that record the binding context, so the text reaches the label through
 * the record and never passes through the window itself.
 */
#include "ui/windows/quest/qm_ui_window_tutorial_comment.h"

#include <memory>

#include "characters/handler/qm_object_handler.h"
#include "context/quest/cd_tutorial.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

RT_RECORD(QmUIWindowTutorialComment, QmUIWindow, RT_FIELD(NPC_Handler), RT_FIELD(NPC_Rect), RT_FIELD(Label_Comment))
QM_UI_WINDOW_REGISTER(WindowTutorialComment, Popup_NPC_Comment, QmUIWindowTutorialComment)

QmUIWindowTutorialComment* QmUIWindowTutorialComment::Get() { return QmUIMode::WindowTutorialComment(); }

void QmUIWindowTutorialComment::ShowComment(int32_t npcId, float offsetY, const std::string& text) {
  QmUIWindowTutorialComment* w = Get();
  if (!w) return;
  w->SetOffsetY(offsetY);
  w->SetNPCObject(npcId);
  if (CDTutorial* comment = CDTutorial::Get()) comment->SetComment(text);
  rt::GameObject* go = w->GetGameObject();
  go->SetActive(false);
  QmUIWindow::ShowWindow(w);
  go->SetActive(true);
}

// Only y is replaced: x is read back from the transform, and z is set to 500 on each call.
void QmUIWindowTutorialComment::SetOffsetY(float y) {
  offset_Y = y;
  const rt::Vector3 at = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({at.x, y, 500});
}

// Without a portrait handler this does nothing, and ShowComment still goes on to store and show
// the text.
void QmUIWindowTutorialComment::SetNPCObject(int32_t npcId) {
  QmObjectHandler* portrait = NPC_Handler.Get();
  if (!portrait) return;
  portrait->SetNpc(npcId);
  portrait->SpawnObject();
}

// The context pointer is built with the aliasing constructor on an empty shared_ptr, so it has no
// owner count and dropping it never deletes the CDTutorial record.
void QmUIWindowTutorialComment::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // The comment record is one for the game; the window only borrows it.
  if (CDTutorial* comment = CDTutorial::Get())
    SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), comment));
}
