#include "ui/windows/qm_field_balloon_answers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "context/client_data.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/pet/cd_pet_house.h"
#include "context/field/qm_field_world.h"
#include "context/profile/cd_profile.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/user/cd_user.h"
#include "field/camera/camera_ctrl.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field_overlay/qm_field_balloon_features.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/zone_icon_type.h"
#include "requests/qm_request_food.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request.h"
#include "requests/qm_request_heart.h"
#include "requests/qm_request_pet_care.h"
#include "runtime/engine/game_object.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/crafting/qm_ui_window_item_upgrade.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_window_ports.h"
#include "ui/windows/home_edit/qm_ui_window_zone_edit.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"

using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_MessageBox;
using Quenmar::GameData::Ref_PriceType;

namespace {

QmPlacementObject* Placed(int64_t clientKey) {
  ObjectManager* objects = ObjectManager::instance();
  return objects ? objects->GetFurnitureByClientKey(clientKey) : nullptr;
}

// The balloons' calls no feature answers yet (the walk to an upgrade, the pet's exploration, the
// expedition and upgrade widgets' data) stay the fallback's: a tap does nothing, a widget shows
// what it was given; the wiring test lists this seam for them.
class FieldBalloonFeatures final : public QmNoFieldBalloonFeatures {
 public:
  // A tap on an edge pointer (a character's or an expedition object's) brings the field camera
  // back to its target.
  void FocusTarget(rt::GameObject* target) override {
    CameraCtrl* camera = CameraCtrl::instance();
    if (camera && target) camera->FocusTarget(target->GetTransform());
  }

  // A zone's balloon opens the zone opening window; the zone edit balloons show their zone's
  // icon and act on the zone edit window.
  void OpenZoneOpenReady(int32_t zoneId) override {
    if (QmUIWindowZoneOpenReady* w = QmUIMode::WindowZoneOpenReady()) w->ShowZoneOpenReady(zoneId);
  }
  std::optional<std::string> ZoneIconSpriteName(int32_t zoneId) const override {
    if (const auto* icon = Quenmar::GameData::DBC_ZoneIconType::GetData(zoneId, false)) return icon->IconSpriteName();
    return std::nullopt;
  }
  void ResetZoneBalloons() override {
    if (QmUIWindowZoneEdit* zoneEdit = QmUIWindowZoneEdit::Current()) zoneEdit->ResetBallonMode();
  }
  void SetSelectZoneItemsColor(int32_t, bool select) override {
    if (QmUIWindowZoneEdit* zoneEdit = QmUIWindowZoneEdit::Current()) zoneEdit->SetSelectZoneItemsColor(select);
  }
  void ShowOnlyZoneItems(int32_t zoneId) override {
    if (QmUIWindowZoneEdit* zoneEdit = QmUIWindowZoneEdit::Current()) zoneEdit->UpdateInventoryOnlyZoneItem(zoneId, false, true);
  }
  void FocusZone(int32_t zoneId) override { FocusCameraOnZone(zoneId); }

  // The balloons of a placed object's own features (its NPC, link, crafting, expedition, the
  // plate to clear) take the tap the object takes when it is tapped itself.
  void ObjectOwnTap(int64_t clientKey) override {
    if (QmPlacementObject* placed = Placed(clientKey)) placed->OnReleaseObject(false);
  }

  // The balloon over a ready crop stands where the crop is tapped: it brings the crop's
  // gathering tool as the crop's own tap does.
  void FarmingBalloonTap(int64_t clientKey) override {
    if (QmPlacementObject* placed = Placed(clientKey)) placed->OnClicked_UIBalloon();
  }

  // The finish balloon's tap and the paid finish complete the upgrade of the tapped object.
  void RequestUpgradeResult(int64_t clientKey) override { CompleteUpgrade(clientKey, false); }
  void PaidUpgradeFinish(int64_t clientKey, int32_t) override { CompleteUpgrade(clientKey, true); }

  // The friend-home food balloons: whether a food is locked and the keypad a locked one opens.
  bool HasFoodPassword(int64_t clientKey) const override { return QmFoodHasPassword(clientKey); }
  void OpenFoodKeypad(int64_t clientKey, QmBalloonKind kind) override { QmOpenFoodKeypad(clientKey, kind); }

  // A friend's heart and an unlocked food are taken by their requests, which judge the visit,
  // the day's limits and the balloon.
  void VisitingHeart(int64_t clientKey) override {
    if (rt::Object* placed = Visited(clientKey)) QmRequestHeart::Do_Visiting_Heart(placed);
  }
  void EatFood(int64_t clientKey, QmBalloonKind kind) override {
    if (rt::Object* placed = Visited(clientKey))
      QmRequestFood::Do_Eat_Food(placed, static_cast<QmFoodBalloon>(kind), true, std::nullopt);
  }

  // The equipped pet's exploration result, confirmed by its balloon.
  void ConfirmExplorePet() override {
    const CDUser* user = ClientData::MyUser();
    const CDPetHouse* house = user ? user->PetHouse.get() : nullptr;
    if (!house || house->EquipPetUid() == 0) return;
    QmRequest::Request("QmRequest._ConfirmExplorePet", QmRequestPetCare::_ConfirmExplorePet(house->EquipPetUid()));
  }
  // The expedition objects' balloons point the way while their expedition is out.
  bool IsExploring(QmBalloonKind kind) const override {
    using State = CDExpeditionBase::eExploreState;
    if (kind == QmBalloonKind::VOYAGEREADY) return CDVoyage::Get()->GetCurrentExploreState() == State::Exploring;
    if (kind == QmBalloonKind::AIRBALLOONREADY) return CDAirBalloon::Get()->GetCurrentExploreState() == State::Exploring;
    return false;
  }
  // The upgrade timer over an object of the own field: the next grade it becomes, when it is
  // done and what finishing it now costs.
  std::optional<QmUpgradeBalloonInfo> UpgradeInfo(int64_t clientKey) const override {
    using namespace Quenmar::GameData;
    const CDUser* user = ClientData::MyUser();
    const std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
    const std::shared_ptr<CDFieldObject> object = field ? field->GetFieldObjectByClientKey(clientKey) : nullptr;
    const DBC_ItemData* row = object ? object->ItemData() : nullptr;
    const QmNetGameData* data = QmNetGameData::Get();
    if (!row || !data) return std::nullopt;
    const int32_t next = data->GetNextGradeItemID(row->ItemGroupId(), row->Grade() + 1);
    const DBC_ItemData* target = next == -1 ? nullptr : DBC_ItemData::GetData(next, false);
    if (!target) return std::nullopt;
    QmUpgradeBalloonInfo info;
    info.TargetName = std::string(target->Name());
    info.EndTime = object->UpgradeTime;
    info.GrowthTime = static_cast<float>(target->GrowthTime());
    info.PassPriceValue = target->PassPriceValue();
    info.PassPriceType = static_cast<int32_t>(target->PassPriceType);
    if (const DBC_PriceType* price = DBC_PriceType::GetData(target->PassPriceType, false)) {
      info.PassPriceIcon = price->SmallIcon();
      info.PassPriceName = std::string(price->Name());
    }
    return info;
  }
  // The time is up: the object's first action spot turns it to its finished state.
  bool FinishUpgrade(int64_t clientKey) override {
    QmPlacementObject* placed = Placed(clientKey);
    if (!placed) return false;
    for (const auto& spot : placed->ActionCtrls())
      if (spot) {
        spot->CheckFinishUpgrade();
        return true;
      }
    return false;
  }

  // The upgrade timer's pay: checked against the wallet, asked once and closed with the timer.
  bool CanPayCash(int32_t price) const override {
    const CDUser* user = ClientData::MyUser();
    return user && user->Profile && user->Profile->PaymentPrice(Ref_PriceType::CASH, price, true);
  }
  void ShowNotEnoughCash() override { QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::CASH); }
  void AskCashPay(int32_t price, const std::string& currencyName, std::function<void(bool)> answer) override {
    CloseCashPayAsk();
    // The box may outlive this object (a new install): its answer reaches the slot weakly.
    std::weak_ptr<std::shared_ptr<QmMsgBox>> slot = payAsk_;
    *payAsk_ = QmString::MsgBox(
        Ref_MessageBox::Cash_Pay_Ask,
        [slot, answer = std::move(answer)](QmMsgBox&, QmMsgBoxAnswer reply) {
          if (auto open = slot.lock()) *open = nullptr;
          if (answer) answer(reply == QmMsgBoxAnswer::OkYes);
        },
        {price, currencyName});
  }
  void CloseCashPayAsk() override {
    if (std::shared_ptr<QmMsgBox> box = std::exchange(*payAsk_, nullptr)) box->Dismiss();
  }

 private:
  static rt::Object* Visited(int64_t clientKey) { return FieldWorldSeam().Get().GetFurnitureByClientKey(clientKey).Get(); }

  std::shared_ptr<std::shared_ptr<QmMsgBox>> payAsk_ = std::make_shared<std::shared_ptr<QmMsgBox>>();

  static void CompleteUpgrade(int64_t clientKey, bool pass) {
    QmPlacementObject* placed = Placed(clientKey);
    if (!placed || !placed->contextData()) return;
    // The crafting kind of the object's crafting spot.
    int32_t craftType = QmFieldActionCtrl::kNoCrafting;
    for (const auto& spot : placed->ActionCtrls())
      if (spot && spot->ActionType == QmFieldActionCtrl::eActionType::Play_Crafting) {
        craftType = spot->CraftingType;
        break;
      }
    if (QmUIWindowItemUpgradeResult* w = QmUIMode::WindowItemUpgradeResult())
      w->Request_ItemUpgradeResult(placed->contextData(), static_cast<Quenmar::GameData::Ref_CraftType>(craftType), pass);
  }
};

}  // namespace

std::shared_ptr<IQmFieldBalloonFeatures> MakeQmFieldBalloonFeatures() { return std::make_shared<FieldBalloonFeatures>(); }
