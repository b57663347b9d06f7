#pragma once
// The rows' one shape of a model or character view in a row's template: a UI-layer handler
// pooled, clipped and fitted into a rectangle of the row, drawn after a widget of the row.

#include <gtest/gtest.h>

#include "characters/handler/qm_object_handler.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"

namespace slots_test {

// `rect`, when given, is the rectangle the view must be fitted into.
inline void ExpectRowModelView(rt::Component* templateView, QmObjectHandler::eDisplay display,
                               const rt::Component* rect = nullptr) {
  auto* view = dynamic_cast<QmObjectHandler*>(templateView);
  ASSERT_TRUE(view) << "the template names a view";
  EXPECT_EQ(view->GetGameObject()->Name(), "Model");
  EXPECT_EQ(view->GetGameObject()->Layer(), rt::LayerMask::NameToLayer("UI"));
  EXPECT_EQ(view->DisplayType, display);
  EXPECT_EQ(view->SpawnOption, 71);
  ASSERT_TRUE(view->TransformRect) << "a rectangle to fit what it shows into";
  if (rect) {
    EXPECT_EQ(view->TransformRect.Get(), rect);
  }
  auto* sorting = view->GetGameObject()->GetComponent<QmUISortingOrderSetting>();
  ASSERT_TRUE(sorting);
  EXPECT_TRUE(sorting->m_Widget) << "drawn after a widget of its row";
}

}  // namespace slots_test
