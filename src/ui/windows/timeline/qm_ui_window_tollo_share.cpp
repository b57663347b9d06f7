/*
 * Shows the share popup for one kind of post and, for a room capture, the resized picture.
 * SetTolloShare gives the kind to both the window and the shared context before it shows the
 * window. ShowRoomSharePostFeed takes over a resize job, whose texture the widget borrows until
 * OnHideBefore gives both up.
 */
#include "ui/windows/timeline/qm_ui_window_tollo_share.h"

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "integration/qm_resize_texture_thread.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

RT_RECORD(QmUIWindowTolloShare, QmUIWindow, RT_FIELD(m_RoomShareUITexture))
QM_UI_WINDOW_REGISTER(WindowTolloShare, Popup_Tollo_Share, QmUIWindowTolloShare)

#define QM_UI_TOLLO_SHARE_METHODS(X) X(OnButton_CloseWindow) X(OnButton_Share)
RT_MESSAGE_NAMES(QmUITolloShareMessages, QM_UI_TOLLO_SHARE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TOLLO_SHARE_METHODS)

QmUIWindowTolloShare::QmUIWindowTolloShare() { RT_MESSAGE_METHODS(QmUITolloShareMessages, QM_UI_TOLLO_SHARE_METHODS); }

QmUIWindowTolloShare::~QmUIWindowTolloShare() = default;

void QmUIWindowTolloShare::SetTolloShare(eTolloShareType shareType) {
  m_CurrentShareType = shareType;
  CDTolloShare::Get()->SetTolloShare(shareType);
  // The context is a singleton that outlives the window: borrowed, not owned.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDTolloShare::Get()));
  ShowWindow();
  // Asked for after the context is set and the window shown, so the refresh reads the new share
  // type.
  EventExecuteUpdateInfo();
}

void QmUIWindowTolloShare::ShowRoomSharePostFeed(std::shared_ptr<QmResizeTextureThread> job) {
  thread = std::move(job);
  // A job without a resized texture is still kept for release on hide; the widget's picture then
  // stays as it is.
  if (thread && m_RoomShareUITexture && thread->resizedTexture())
    m_RoomShareUITexture->SetMainTexture(thread->resizedTexture());
}

void QmUIWindowTolloShare::OnButton_CloseWindow() { CloseWindow(); }

void QmUIWindowTolloShare::OnHideBefore() {
  if (!thread) return;
  // The widget lets go of the texture before the job that supplied it is released, so it can't go
  // on drawing a picture the job may have freed.
  if (m_RoomShareUITexture) m_RoomShareUITexture->SetMainTexture(nullptr);
  thread->Release();
  thread.reset();
}
