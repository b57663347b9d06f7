/*
 * Keeps a character's links to its action spot and to its farming object in step with the other
 * side, and drops them when the body's status changes. Each setter stores the new link before
 * telling the new partner, so a write back of the same value ends at the early return.
 */
#include "characters/actions/qm_character_field_actions.h"

#include <utility>

#include "characters/actions/qm_action_spot.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "characters/titles/qm_character_titles.h"

namespace {

using ePlayType = QmSkelAnimControl::ePlayType;

class NoRoomOutSpots : public IQmRoomOutSpots {
 public:
  std::shared_ptr<IQmCharacterActionSpot> RoomOut(eActionType) const override { return nullptr; }
};

}  // namespace

rt::Seam<IQmRoomOutSpots>& RoomOutSpotsSeam() {
  static rt::Seam<IQmRoomOutSpots> seam("IQmRoomOutSpots", "field world",
                                        []() -> std::shared_ptr<IQmRoomOutSpots> { return std::make_shared<NoRoomOutSpots>(); });
  return seam;
}
RT_SEAM_AT_START(RoomOutSpotsSeam);

void QmCharacterFieldActions::SetDoAttachTargetCtrl(const SpotPtr& spot) {
  // This copy keeps the old spot alive after attached_ is overwritten, for the release at the end.
  const SpotPtr previous = attached_;
  // The spot's setter writes back here: the early return ends the exchange.
  if (spot == previous) return;
  if (spot) {
    attached_ = spot;
    if (QmObjectHandler::UniqueRoomFriendHandler() == &handler_)
      handler_.Titles().ShowFriendScript(QmCharacterTitles::FSSITCHAIR);
    spot->SetAttachedHandler(&handler_);
  } else {
    attached_.reset();
  }
  // A spot that another handler has taken meanwhile keeps that handler.
  if (previous && previous->AttachedHandler() == &handler_) previous->SetAttachedHandler(nullptr);
}

void QmCharacterFieldActions::SetFarmingTargetPlacementObject(const std::shared_ptr<IQmCharacterActionObject>& object) {
  const std::shared_ptr<IQmCharacterActionObject> previous = farming_;
  if (object == previous) return;
  QmObjectChar* body = handler_.CharObj();
  if (previous) previous->RemoveFarmingActionChar(body);
  farming_ = object;
  if (object) object->AddFarmingActionChar(body);
}

void QmCharacterFieldActions::OnFieldDepthTriggerStatusChanged(eStatus /*previous*/, eStatus next) {
  // FarmingAction keeps the farming object but drops the spot; FurnitureAction does the reverse;
  // another status drops both.
  if (next != eStatus::FarmingAction) SetFarmingTargetPlacementObject(nullptr);
  if (next == eStatus::FurnitureAction) return;
  SetDoAttachTargetCtrl(nullptr);
}

void QmCharacterFieldActions::SetRoomOut(IQmRoomOutSpots::eActionType kind) {
  using K = IQmRoomOutSpots::eActionType;
  if (kind != K::RoomOut_Host && kind != K::RoomOut_Guest && kind != K::RoomOut_Npc) return;
  // With the default NoRoomOutSpots this yields null and nothing happens.
  if (SpotPtr spot = RoomOutSpotsSeam()->RoomOut(kind))
    spot->DoAttach(handler_, static_cast<int32_t>(ePlayType::AutoSetting));
}
