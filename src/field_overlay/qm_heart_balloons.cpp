/*
 * Forwards the friend heart queries and closes to the field's balloon panel, which is looked up on
 * each call, so without a panel the queries give false and the closes do nothing.
 */
#include "field_overlay/qm_heart_balloons.h"

#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/qm_placement_object.h"
#include "requests/qm_display_result_info.h"

namespace {
constexpr QmBalloonKind kHeart = QmBalloonKind::FRIENDHEART;
}  // namespace

bool QmHeartBalloons::HasBalloonPanel() const { return QmUIPanelFieldBalloon::Get() != nullptr; }

bool QmHeartBalloons::HasFriendHeartBalloon(int64_t clientKey) const {
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  return panel && panel->GetBalloonInfo(kHeart, clientKey) != nullptr;
}

void QmHeartBalloons::CloseFriendHeartBalloon(int64_t clientKey) {
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) panel->CloseBalloon(kHeart, clientKey);
}

void QmHeartBalloons::CloseAllFriendHeartBalloons() {
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) panel->CloseBalloonAll(kHeart);
}

// Starts the show at the object's grid centre; an engine object that is no placement object plays
// nothing.
void QmHeartBalloons::PlayDisplayResult(rt::Object* placed, const QmDisplayResultInfo& info) {
  if (auto* object = QmPlacementObject::Of(placed)) info.Play(true, object->GridCenterPosition());
}
