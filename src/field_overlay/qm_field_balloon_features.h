#pragma once
// What the field's balloons ask of the features behind them beyond the field world: the taps
// of placed objects, the requests and windows a tap opens, and the data some widgets show. The room
// objects and the feature windows fill it; until then a tap does nothing and widgets show
// only what they were given.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "field_overlay/qm_field_balloon_types.h"
#include "runtime/base/seam.h"

namespace rt {
class GameObject;
}

class IQmFieldBalloonFeatures {
 public:
  virtual ~IQmFieldBalloonFeatures() = default;

  // The placed objects (found through the field world by client key). The tap a placed object takes when it is tapped itself.
  virtual void ObjectOwnTap(int64_t clientKey) = 0;
  // The farm balloon's own tap (the gather tool for a complete farm).
  virtual void FarmingBalloonTap(int64_t clientKey) = 0;

  // What the taps start.
  virtual void VisitingHeart(int64_t clientKey) = 0;
  // The avatar walks to the object's first action spot, then the item upgrade window opens.
  virtual void WalkToUpgrade(int64_t clientKey) = 0;
  // The upgrade result request of the object's first action spot (not paid).
  virtual void RequestUpgradeResult(int64_t clientKey) = 0;
  virtual bool HasFoodPassword(int64_t clientKey) const = 0;
  // The friend-home keypad; the server's verdict on the code is shown by the keypad.
  virtual void OpenFoodKeypad(int64_t clientKey, QmBalloonKind kind) = 0;
  // Eats an unlocked food; a locked one never goes this way.
  virtual void EatFood(int64_t clientKey, QmBalloonKind kind) = 0;
  virtual void ConfirmExplorePet() = 0;
  // The field camera brings the object back to the screen.
  virtual void FocusTarget(rt::GameObject* target) = 0;
  // The zone opening window for the zone.
  virtual void OpenZoneOpenReady(int32_t zoneId) = 0;

  // Widget data.
  virtual std::optional<std::string> ZoneIconSpriteName(int32_t zoneId) const = 0;
  virtual void ResetZoneBalloons() = 0;
  virtual void SetSelectZoneItemsColor(int32_t zoneId, bool select) = 0;
  virtual void ShowOnlyZoneItems(int32_t zoneId) = 0;
  virtual void FocusZone(int32_t zoneId) = 0;
  virtual bool IsExploring(QmBalloonKind kind) const = 0;
  virtual std::optional<QmUpgradeBalloonInfo> UpgradeInfo(int64_t clientKey) const = 0;
  // True once the object's action spot took the finished upgrade.
  virtual bool FinishUpgrade(int64_t clientKey) = 0;
  virtual bool CanPayCash(int32_t price) const = 0;
  virtual void ShowNotEnoughCash() = 0;
  // The pay question naming the price and its currency; the answer comes once.
  virtual void AskCashPay(int32_t price, const std::string& currencyName, std::function<void(bool)> answer) = 0;
  virtual void CloseCashPayAsk() = 0;
  // The paid finish, at the price the player confirmed.
  virtual void PaidUpgradeFinish(int64_t clientKey, int32_t confirmedPrice) = 0;
};

// Nothing behind the balloons yet: taps do nothing, widgets show what they were given.
class QmNoFieldBalloonFeatures : public IQmFieldBalloonFeatures, public rt::SeamFallback {
 public:
  void ObjectOwnTap(int64_t) override {}
  void FarmingBalloonTap(int64_t) override {}
  void VisitingHeart(int64_t) override {}
  void WalkToUpgrade(int64_t) override {}
  void RequestUpgradeResult(int64_t) override {}
  bool HasFoodPassword(int64_t) const override { return false; }
  void OpenFoodKeypad(int64_t, QmBalloonKind) override {}
  void EatFood(int64_t, QmBalloonKind) override {}
  void ConfirmExplorePet() override {}
  void FocusTarget(rt::GameObject*) override {}
  void OpenZoneOpenReady(int32_t) override {}
  std::optional<std::string> ZoneIconSpriteName(int32_t) const override { return std::nullopt; }
  void ResetZoneBalloons() override {}
  void SetSelectZoneItemsColor(int32_t, bool) override {}
  void ShowOnlyZoneItems(int32_t) override {}
  void FocusZone(int32_t) override {}
  bool IsExploring(QmBalloonKind) const override { return false; }
  std::optional<QmUpgradeBalloonInfo> UpgradeInfo(int64_t) const override { return std::nullopt; }
  bool FinishUpgrade(int64_t) override { return false; }
  bool CanPayCash(int32_t) const override { return false; }
  void ShowNotEnoughCash() override {}
  void AskCashPay(int32_t, const std::string&, std::function<void(bool)>) override {}
  void CloseCashPayAsk() override {}
  void PaidUpgradeFinish(int64_t, int32_t) override {}
};

rt::Seam<IQmFieldBalloonFeatures>& FieldBalloonFeaturesSeam();
