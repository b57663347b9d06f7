/*
 * Drives three independent on-screen helpers by writing to engine transforms and sprites. For the
 * arrow, SetCoord turns a tile into a world point, and SetPosition turns that into a UI point and
 * adds the stored offset, so a new offset shows at the next placement. The drag indicator only
 * swaps or hides its icon sprite. The mover notes a start point and time in MoveTo, and its Update
 * interpolates from them until the time is used up.
 */
#include "tutorial/qm_tutorial_guides.h"

#include "field/grid/qm_field_tile_mgr.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/util/qm_util_widget_kit.h"
#include "ui_base/framework/util/qm_util_tween_players.h"

RT_ENUM_NAMES(TArrowTargetType, QM_ENUM_TArrowTargetType);
RT_ENUM_NAMES(TTalkType, QM_ENUM_TTalkType);

RT_ROOT_RECORD(QmTutorialArrowCtrl, RT_FIELD(ArrowObject), RT_FIELD(myCoord), RT_FIELD(isAttatchField))
RT_COMPONENT(QmTutorialArrowCtrl)
RT_RECORD(QmDragIndicatorCtrl, QmUIIndicator, RT_FIELD(Sprite_Drag_Object))
RT_COMPONENT(QmDragIndicatorCtrl)
RT_ROOT_RECORD(QmTutorialDragCtrl, RT_FIELD(targetPos), RT_FIELD(duration))
RT_COMPONENT(QmTutorialDragCtrl)

using Quenmar::GameData::DBC_ItemData;

// ---- the arrow

void QmTutorialArrowCtrl::SetCoord(TileCoord coord) {
  // Update passes myCoord here, so another tile given by a caller holds only until the next Update
  // unless myCoord is set as well.
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  if (!tiles) return;
  const rt::Vector3 world = tiles->GetWorldPosByTileCoord(coord, eQmFieldZValue::Zero);
  targetPos = {world.x, world.y};
  SetPosition(world);
}

void QmTutorialArrowCtrl::SetPosition(rt::Vector3 pos) {
  // The offset is a displacement in UI units, added where the tile's point lands on the UI.
  const rt::Vector3 ui = QmUtil::CalcWorldToNgui(rt::Vector3{pos.x, pos.y, 0});
  GetTransform()->SetPosition({ui.x + offset.x, ui.y + offset.y, ui.z});
}

void QmTutorialArrowCtrl::SetOffset(float x, float y) {
  // Field units to UI units as a displacement: the converted point less the converted origin.
  const rt::Vector3 to = QmUtil::CalcWorldToNgui(rt::Vector3{x, y, 0});
  const rt::Vector3 origin = QmUtil::CalcWorldToNgui(rt::Vector3{0, 0, 0});
  offset = {to.x - origin.x, to.y - origin.y};
}

void QmTutorialArrowCtrl::SetDirection(TArrowDirection direction) {
  rt::Vector3 scale = GetTransform()->LocalScale();
  // Mirroring overwrites x with exactly 1 or -1, so a different width scale does not survive it; y
  // and z are kept.
  if (direction == TArrowDirection::RIGHT) scale.x = -1;
  else if (direction == TArrowDirection::LEFT) scale.x = 1;
  else return;
  GetTransform()->SetLocalScale(scale);
}

void QmTutorialArrowCtrl::SetArrowAngle(float ang) { GetTransform()->SetLocalEulerAngles({0, 0, ang}); }

void QmTutorialArrowCtrl::SetActive(bool flag) {
  rt::GameObject* arrow = ArrowObject.Get() ? ArrowObject.Get() : GetGameObject();
  arrow->SetActive(flag);
}

// ---- the drag indicator

void QmDragIndicatorCtrl::SetItemSprite(int32_t ItemId) {
  rt::ui::UISprite* sprite = Sprite_Drag_Object.Get();
  if (!sprite) return;
  const DBC_ItemData* row = DBC_ItemData::GetData(ItemId, false);
  if (!row || row->IconId().empty()) {
    SetHideSprite();
    return;
  }
  // An earlier item without an icon may have switched this object off, so it is switched on again
  // before the new icon is set.
  sprite->GetGameObject()->SetActive(true);
  QmUtil::SetSpriteInfo(sprite, row->AtlasType, row->IconId());
}

void QmDragIndicatorCtrl::SetHideSprite() {
  if (rt::ui::UISprite* sprite = Sprite_Drag_Object.Get()) sprite->GetGameObject()->SetActive(false);
}

// ---- the self-moving component

void QmTutorialDragCtrl::MoveTo(rt::Vector3 target, float seconds) {
  targetPos = target;
  duration = seconds;
  isStart = true;
  startTime = rt::Time::Time();
  // Starting from the current position lets a call made in mid-move redirect the object without a
  // jump.
  from_ = GetTransform()->Position();
}

void QmTutorialDragCtrl::Update() {
  if (!isStart) return;
  const float elapsed = rt::Time::Time() - startTime;
  // With a duration of 2, half a second gives 0.25. A zero or negative duration gives 1, which
  // avoids the division and ends the move in the first Update.
  const float t = duration > 0 ? elapsed / duration : 1.0f;
  GetTransform()->SetPosition(rt::Vector3::Lerp(from_, targetPos, t));
  if (t >= 1.0f) isStart = false;
}
