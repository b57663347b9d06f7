#pragma once
// The tutorial's on-screen guides: an arrow that keeps over a tile of the home field while the
// camera moves, the drag indicator that can carry the icon of the item to drag, and a small
// self-moving component.

#include <cstdint>

#include "field/grid/tile_coord.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"

namespace rt::ui {
class UISprite;
}

// TArrowDirection and TArrowType come with the indicator panel.
#define QM_ENUM_TArrowTargetType(X) \
  X(FIELD_COORD, 1) X(FIELD_OBJECT, 2) X(UI_BUTTON_NAME, 3) X(UI_ITEM, 4) X(UI_FARMING, 5) X(UI_CRAFTING, 6) X(UI_ICON, 7)
RT_ENUM(TArrowTargetType, int32_t, QM_ENUM_TArrowTargetType);
#define QM_ENUM_TTalkType(X) X(TalkBallon, 0) X(UI_Ballon, 1)
RT_ENUM(TTalkType, int32_t, QM_ENUM_TTalkType);

class QmTutorialArrowCtrl : public rt::Component {
 public:
  RT_DESCRIBED(QmTutorialArrowCtrl);
  rt::Ref<rt::GameObject> ArrowObject;
  TileCoord myCoord;
  // Kept for the callers; the arrow itself does not read it.
  bool isAttatchField = false;
  rt::Vector2 targetPos;
  // In UI units.
  rt::Vector2 offset;

  // Over the tile's world position; without a tile manager the arrow stays where it is.
  void SetCoord(TileCoord coord);
  void SetPosition(rt::Vector3 pos);
  // Given in field units, kept in UI units.
  void SetOffset(float x, float y);
  void SetDirection(TArrowDirection direction);
  void SetArrowAngle(float ang);
  void SetActive(bool flag);
  void SetAttatchField(bool flag) { isAttatchField = flag; }

 protected:
  void Update() override { SetCoord(myCoord); }
};

class QmDragIndicatorCtrl : public QmUIIndicator {
 public:
  RT_DESCRIBED(QmDragIndicatorCtrl);
  rt::Ref<rt::ui::UISprite> Sprite_Drag_Object;

  // The item's icon from its atlas; hidden when the item has no row or no icon.
  void SetItemSprite(int32_t ItemId);
  void SetHideSprite();
};

// Moves its object to targetPos over duration seconds once MoveTo starts it.
class QmTutorialDragCtrl : public rt::Component {
 public:
  RT_DESCRIBED(QmTutorialDragCtrl);
  rt::Vector3 targetPos;
  float duration = 0;
  bool isStart = false;
  float startTime = 0;

  void MoveTo(rt::Vector3 target, float seconds);

 protected:
  void Update() override;

 private:
  rt::Vector3 from_;
};
