#pragma once
// The messages the UI camera sends to the objects under a touch, the mouse or the keys
// (UICamera::Notify). Receivers compare with these constants, never with literals.

#include "runtime/engine/message_names.h"

#define RT_UI_EVENT_NAMES(X)                                                                   \
  X(OnClick) X(OnDoubleClick) X(OnPress) X(OnHover) X(OnSelect) X(OnDragStart) X(OnDrag) \
  X(OnDragEnd) X(OnDragOver) X(OnDragOut) X(OnDrop) X(OnScroll) X(OnKey)

RT_MESSAGE_NAMES(rt::ui::UIEvent, RT_UI_EVENT_NAMES)
