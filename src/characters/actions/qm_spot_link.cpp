/*
 * Translates between characters and action spots, so that neither side handles the other's
 * concrete type. A handler is wrapped for spots and a spot is wrapped for characters; each wrapper
 * forwards calls through an rt::Ref and does nothing, or gives an empty answer, once its target is
 * gone. QmCharacterSpotOf and QmMakeSpotCharacter wrap, while QmFieldSpotOf and QmHandlerOf unwrap
 * by dynamic_cast. Spot views are shared through a map of weak pointers; handler views are made
 * afresh on each call.
 */
#include "characters/actions/qm_spot_link.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "characters/actions/qm_action_spot.h"
#include "characters/actions/qm_character_field_actions.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/qm_characters.h"
#include "characters/control/qm_skel_anim_control.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/base/global_reset.h"

namespace {

using ePlayType = IQmSpotCharacter::ePlayType;
using eAnimPlayType = QmSkelAnimControl::ePlayType;

class HandlerSpotCharacter final : public IQmSpotCharacter {
 public:
  explicit HandlerSpotCharacter(QmObjectHandler& handler) : handler_(&handler) {}
  QmObjectHandler* Handler() const { return handler_.Get(); }

  QmFieldDepthTrigger* Body() override { return handler_ ? handler_->CharObj() : nullptr; }
  // The handler must be there first: a gone one reads as null, which would equal a null room
  // character.
  bool IsMyCharacter() const override { return handler_ && handler_.Get() == QmObjectHandler::UniqueRoomCharHandler(); }
  QmFieldActionCtrl* AttachTargetCtrl() const override {
    return handler_ ? QmFieldSpotOf(handler_->Actions().DoAttachTargetCtrl().get()) : nullptr;
  }
  void SetAttachTargetCtrl(QmFieldActionCtrl* spot) override {
    if (handler_) handler_->Actions().SetDoAttachTargetCtrl(QmCharacterSpotOf(spot));
  }
  void WalkTo(TileCoord target, QmFieldActionCtrl* spot) override {
    if (handler_) handler_->Movement().Move(target, QmCharacterSpotOf(spot), 0);
  }
  void SetStartAnimation(const std::string& name, ePlayType type, bool force, const std::string& previous) override {
    if (handler_) handler_->SettingStartAnimInfo(name, {}, static_cast<int32_t>(type), force, previous);
  }
  void PlayAnimation(const std::string& name, ePlayType type) override {
    // The two ePlayType enums are matched by number, so their values must stay in step. Force is
    // true here, so naming the state already playing starts it again.
    if (QmSkelAnimControl* control = Control())
      control->SetAniState(name, static_cast<eAnimPlayType>(type), true, true, {}, true);
  }
  void PlayNoMoveAnimation() override {
    SetStartAnimation(QmCharacterMovement::kDontMoveState, ePlayType::AutoSetting, true, {});
  }
  void FaceFront(bool left) override {
    if (QmSkelAnimControl* control = Control()) {
      control->SetIsDirLeft(left);
      control->SetIsDirFront(true);
    }
  }
  void ClearFarmingTarget() override {
    if (handler_) handler_->Actions().SetFarmingTargetPlacementObject(nullptr);
  }
  bool OnMoveDirectly(TileCoord tile) override {
    // False tells the caller that nobody listens and the tile was not passed on.
    if (!handler_ || handler_->Movement().OnMoveDirectly.Empty()) return false;
    handler_->Movement().OnMoveDirectly.Raise(tile);
    return true;
  }
  void OnArrival() override {
    if (!handler_) return;
    // Called through a copy, so the callback may replace or clear the stored one while it runs.
    if (std::function<void()> arrived = handler_->Movement().m_onActionArrivedTargetCoord) arrived();
  }

 private:
  QmSkelAnimControl* Control() {
    QmObjectChar* body = handler_ ? handler_->CharObj() : nullptr;
    return body ? body->GetSkelAnimControl() : nullptr;
  }
  // Not an owning link: the handler owns this view, and owning it back would form a cycle.
  rt::Ref<QmObjectHandler> handler_;
};

class CharacterSpotOfCtrl final : public IQmCharacterActionSpot {
 public:
  explicit CharacterSpotOfCtrl(QmFieldActionCtrl& spot) : spot_(&spot) {}
  QmFieldActionCtrl* Spot() const { return spot_.Get(); }

  rt::Vector3 MarkerPosition() const override {
    QmFieldActionCtrl* spot = spot_.Get();
    return spot ? spot->AsWalkTarget(nullptr)->MarkerPosition() : rt::Vector3{};
  }
  void DoAction(IQmFieldOwnerHandler& owner) override {
    QmFieldActionCtrl* spot = spot_.Get();
    // Only an owner that is also a QmCharacterBodyOwner has a handler to offer; for others the
    // action is skipped.
    auto* body = dynamic_cast<QmCharacterBodyOwner*>(&owner);
    if (spot && body) spot->DoAction(body->Handler().SpotCharacter());
  }
  QmFieldDepthChecker* OwnerPlacementObject() const override {
    QmFieldActionCtrl* spot = spot_.Get();
    return spot ? spot->ParentOwner() : nullptr;
  }
  std::optional<int32_t> SharedIndex() const override {
    // The cast gives null both for a gone spot and for one of an unshared kind, and both read as
    // no index.
    if (auto* shared = dynamic_cast<QmFieldSharedActionCtrl*>(spot_.Get())) return shared->Index;
    return std::nullopt;
  }
  QmObjectHandler* AttachedHandler() const override {
    QmFieldActionCtrl* spot = spot_.Get();
    return spot ? QmHandlerOf(spot->AttachedHandler().get()) : nullptr;
  }
  void SetAttachedHandler(QmObjectHandler* handler) override {
    if (QmFieldActionCtrl* spot = spot_.Get()) spot->SetAttachedHandler(handler ? handler->SpotCharacter() : nullptr);
  }
  void DoAttach(QmObjectHandler& handler, int32_t playType) override {
    if (QmFieldActionCtrl* spot = spot_.Get()) spot->DoAttach(handler.SpotCharacter(), static_cast<ePlayType>(playType));
  }

 private:
  rt::Ref<QmFieldActionCtrl> spot_;
};

// The views handed out, so a spot keeps one while any is held (the attachment compares them).
std::unordered_map<const QmFieldActionCtrl*, std::weak_ptr<CharacterSpotOfCtrl>>& Views() {
  static std::unordered_map<const QmFieldActionCtrl*, std::weak_ptr<CharacterSpotOfCtrl>> views;
  return views;
}
// Forgets the weak entries only: a view still held stays valid, but the next request for its spot
// makes a second one.
RT_GLOBAL_RESET(rt::kResetStageUi + 6, "QmCharacterSpotOf", [] { Views().clear(); })

}  // namespace

std::shared_ptr<IQmCharacterActionSpot> QmCharacterSpotOf(QmFieldActionCtrl* spot) {
  if (!rt::IsAlive(spot)) return nullptr;
  auto& views = Views();
  if (auto found = views.find(spot); found != views.end()) {
    // A view of a destroyed spot whose address came back is not reused.
    if (auto view = found->second.lock(); view && view->Spot() == spot) return view;
  }
  // Expired entries are swept only on a miss with more than 256 in the map: at 256 it grows to
  // 257, and the next miss sweeps. Entries of held views stay, so 256 is no upper limit.
  if (views.size() > 256)
    std::erase_if(views, [](const auto& entry) { return entry.second.expired(); });
  auto view = std::make_shared<CharacterSpotOfCtrl>(*spot);
  // Overwrites the entry left by an expired view or by an earlier spot at this address.
  views[spot] = view;
  return view;
}

QmFieldActionCtrl* QmFieldSpotOf(const IQmCharacterActionSpot* spot) {
  auto* view = dynamic_cast<const CharacterSpotOfCtrl*>(spot);
  return view ? view->Spot() : nullptr;
}

std::shared_ptr<IQmSpotCharacter> QmMakeSpotCharacter(QmObjectHandler& handler) {
  return std::make_shared<HandlerSpotCharacter>(handler);
}

QmObjectHandler* QmHandlerOf(const IQmSpotCharacter* character) {
  auto* view = dynamic_cast<const HandlerSpotCharacter*>(character);
  return view ? view->Handler() : nullptr;
}
