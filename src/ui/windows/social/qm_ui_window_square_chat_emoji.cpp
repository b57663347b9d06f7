/*
 * Keeps the picker's list and background attached to the emotion point of the plaza's chat panel.
 * OnAwakeUI finds the panel through the window manager and sets the anchors; ResetLoc only
 * recalculates them, after each show and whenever the chat panel asks. The target is set nowhere
 * else, so the panel and its point have to exist by the time the picker awakes.
 */
#include "ui/windows/social/qm_ui_window_square_chat_emoji.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/social/qm_ui_window_chat_list.h"

RT_RECORD(QmUIWindowSquareChatEmoji, QmUIWindow, RT_FIELD(EmojiList), RT_FIELD(EmojiBg), RT_FIELD(go))
QM_UI_WINDOW_REGISTER(WindowSquareChatEmoji, Square_Chat_Emoji, QmUIWindowSquareChatEmoji)

#define QM_UI_SQUARE_CHAT_EMOJI_METHODS(X) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUISquareChatEmojiMessages, QM_UI_SQUARE_CHAT_EMOJI_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_SQUARE_CHAT_EMOJI_METHODS)

QmUIWindowSquareChatEmoji::QmUIWindowSquareChatEmoji() {
  RT_MESSAGE_METHODS(QmUISquareChatEmojiMessages, QM_UI_SQUARE_CHAT_EMOJI_METHODS);
}

QmUIWindowSquareChatEmoji* QmUIWindowSquareChatEmoji::Get() { return QmUIMode::WindowSquareChatEmoji(); }

void QmUIWindowSquareChatEmoji::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // The plaza chat panel, by its type: the picker reads only the panel's emotion point.
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  auto* chat = mgr ? mgr->GetWindow<QmUIWindowChatList>(eQmWindowType::Square_chat_List, "QmUIWindowChatList") : nullptr;
  rt::GameObject* point = chat ? chat->Emoji.Get() : nullptr;
  if (!point) return;
  // The bottom edge sits on the point, the top edge keeps the widget's height above it.
  for (rt::ui::UIWidget* w : {EmojiList.Get(), EmojiBg.Get()}) {
    if (!w) continue;
    // Both edges are tied to the same spot of the point: a widget 300 high gets offset 0 below and
    // 300 above. UpdateAnchors comes last, so it works with both edges already set.
    w->bottomAnchor.Set(point->GetTransform(), 0.f, 0);
    w->topAnchor.Set(point->GetTransform(), 0.f, w->height());
    w->UpdateAnchors();
  }
}

void QmUIWindowSquareChatEmoji::ResetLoc() {
  for (rt::ui::UIWidget* w : {EmojiList.Get(), EmojiBg.Get()})
    if (w) w->UpdateAnchors();
}

void QmUIWindowSquareChatEmoji::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // The panel may have changed size while the picker was hidden, so the anchors are worked out
  // again on each show.
  ResetLoc();
}
