// What a spot does with the field object it stands on: the upgrade check of its placed object,
// the marker point of a walk to it, the attach that turns the character to the object's side and
// sorts it in the object's sorting, the summon action by the object's spots. A field object lists
// its spots and its picture records sort them, so the spot's own file stands below the object;
// what reads the object stands here, above both.

#include <algorithm>
#include <vector>

#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "field/objects/qm_field_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field/spots/qm_spot_world.h"
#include "network/qm_time_system.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/engine/update_sleep.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"

using ePlayType = IQmSpotCharacter::ePlayType;

namespace {

constexpr const char* kStand = "stand01";
constexpr int32_t kSummonSit = 8;
constexpr int32_t kSummonLie = 9;

}  // namespace

namespace {

// Spots whose upgrade check sleeps, each listed once.
std::vector<rt::Ref<QmFieldActionCtrl>>& SleepingChecks() {
  static std::vector<rt::Ref<QmFieldActionCtrl>> list;
  return list;
}

}  // namespace

void QmFieldActionCtrl::SleepUpgradeCheck() {
  static const rt::Connection started =
      CDFieldObject::UpgradeStarted().Connect([](const CDFieldObject&) { WakeSleepingChecks(nullptr); });
  // Woken otherwise (a move to another parent), a spot may still be listed.
  std::vector<rt::Ref<QmFieldActionCtrl>>& list = SleepingChecks();
  if (std::none_of(list.begin(), list.end(), [this](const rt::Ref<QmFieldActionCtrl>& r) { return r.Get() == this; }))
    list.emplace_back(this);
  rt::SetUpdateAsleep(*this, true);
}

void QmFieldActionCtrl::WakeUpgradeChecks(const QmFieldObject& object) { WakeSleepingChecks(&object); }

void QmFieldActionCtrl::WakeSleepingChecks(const QmFieldObject* of) {
  std::erase_if(SleepingChecks(), [of](const rt::Ref<QmFieldActionCtrl>& ref) {
    QmFieldActionCtrl* spot = ref.Get();
    if (!spot) return true;
    if (of && spot->mParentFieldObject.Get() != of) return false;
    rt::SetUpdateAsleep(*spot, false);
    return true;
  });
}

void QmFieldActionCtrl::SetParentOwner(QmFieldDepthChecker* owner) {
  rt::SetUpdateAsleep(*this, false);
  mParentOwner = owner;
  mParentFieldObject = dynamic_cast<QmFieldObject*>(owner);
  mParentBody = dynamic_cast<QmFieldDepthTrigger*>(owner);
}

QmFieldObject* QmFieldActionCtrl::ParentFieldObject() const { return mParentFieldObject.Get(); }

void QmFieldActionCtrl::Update() {
  CheckFinishUpgrade();
  // Nothing the check reads can change while no upgrade runs, until one starts or the object's
  // record changes (both wake it).
  const QmFieldObject* object = ParentFieldObject();
  const CDFieldObject* record = object ? object->PlacedRecord().get() : nullptr;
  if (!record || record->UpgradeState() != UpgradeProgress) SleepUpgradeCheck();
}

void QmFieldActionCtrl::CheckFinishUpgrade() {
  const QmFieldObject* object = mParentFieldObject.Get();
  QmFieldDepthTrigger* body = mParentBody.Get();
  const CDFieldObject* record = object ? object->PlacedRecord().get() : nullptr;
  if (record && record->UpgradeState() == UpgradeProgress &&
      record->UpgradeTime <= QmTimeSystem::UtcNow()) {
    // The player's own record of the tool is the one finished (a visited home's is not).
    CDUser* user = ClientData::MyUser();
    const std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
    const std::shared_ptr<CDFieldObject> mine = field ? field->GetFieldObjectByClientKey(record->FieldObject_ClientKey) : nullptr;
    if (mine && mine->CheckFinishUpgrade()) {
      if (const auto& balloon = UpgradeFinishedBalloonSeam().Get(); balloon) balloon(*mine);
      IQmUIDisplayFramework& framework = UIDisplayFrameworkSeam().Get();
      if (framework.IsShowWindow(eQmWindowType::ToolTip_String)) framework.CloseStringTooltip();
    }
  }
  rt::GameObject* effect = body ? body->UpgradeEffectObject.Get() : nullptr;
  if (effect && record) {
    const bool upgrading = record->UpgradeState() == UpgradeProgress;
    if (effect->ActiveSelf() != upgrading) effect->SetActive(upgrading);
  }
}

namespace {

class SpotWalkTarget final : public IQmFieldActionSpot {
 public:
  SpotWalkTarget(QmFieldActionCtrl* spot, std::weak_ptr<IQmSpotCharacter> character)
      : spot_(spot), character_(std::move(character)) {}
  rt::Vector3 MarkerPosition() const override {
    QmFieldActionCtrl* spot = spot_.Get();
    if (!spot) return {};
    QmFieldObject* owner = spot->ParentFieldObject();
    return owner && !owner->IsStaticObject() ? owner->BalloonPosition() : spot->GetTransform()->Position();
  }
  void DoAction(IQmFieldOwnerHandler&) override {
    std::shared_ptr<IQmSpotCharacter> character = character_.lock();
    if (QmFieldActionCtrl* spot = spot_.Get(); spot && character) spot->DoAction(character);
  }

 private:
  rt::Ref<QmFieldActionCtrl> spot_;
  std::weak_ptr<IQmSpotCharacter> character_;
};

}  // namespace

std::shared_ptr<IQmFieldActionSpot> QmFieldActionCtrl::AsWalkTarget(const std::shared_ptr<IQmSpotCharacter>& character) {
  return std::make_shared<SpotWalkTarget>(this, character);
}

void QmFieldActionCtrl::DoAttachAction(const std::shared_ptr<IQmSpotCharacter>& handler, ePlayType playType) {
  QmFieldDepthTrigger* body = handler ? handler->Body() : nullptr;
  if (!body) return;
  if (AttachedHandler()) {
    handler->PlayNoMoveAnimation();
    return;
  }
  handler->ClearFarmingTarget();
  SetAttachedHandler(handler);
  body->SetCurrentStatus(QmFieldDepthTrigger::eStatus::FurnitureAction);
  QmFieldObject* owner = ParentFieldObject();
  if (owner) handler->FaceFront(owner->FrontSide() == eQmFrontSide::LEFT);
  body->SetPosition(GetTransform()->Position());
  handler->SetStartAnimation(animStateName, playType, true, kStand);
  int32_t order = SortingOrder;
  body->SetSpriteDepth(mSortingLayerName, order);
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::DynamicObject);
  if (animStateName == "sitchairstart01" && IsLookRightSide && owner) handler->FaceFront(owner->RealFlip());
  DoSummonNPCAction(animStateName, owner);
  if (QmFieldDepthChecker* parent = ParentOwner()) {
    int32_t start = parent->MyStartSortingOrder;
    parent->SetSpriteDepth(parent->MyLastSortingLayerName, start);
  }
  if (owner) handler->OnMoveDirectly(owner->AreaInfo.StartCoord);
}

void QmFieldActionCtrl::DoSummonNPCAction(const std::string& animName, QmFieldObject* parent) {
  if (QmSpotWorld::ShownField() != FieldType::Dovrel) return;
  if (animName == "sitchairstart01") {
    if (!parent || parent->ActionCtrls().size() <= 1) QmSpotWorld::GiveSummonedNpcAction(kSummonSit);
  } else if (animName == "liebedstart01") {
    QmSpotWorld::GiveSummonedNpcAction(kSummonLie);
  }
}
