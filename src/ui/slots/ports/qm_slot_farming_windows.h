#pragma once
// What the farming, ampoule and pet food rows ask of the farming tooltips and guides. Until the
// windows install themselves a tap or a drag shows nothing, and no tooltip is ever open. The
// expedition families' enum is shared by their rows and popups.

#include <cstdint>

#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

namespace Quenmar::GameData {
class DBC_FarmData;
class DBC_ItemData;
}
namespace rt {
class Transform;
}

// Tooltip option bits as the tooltip windows read them.
namespace QmSlotTooltipOption {
constexpr int32_t Follow = 1;
constexpr int32_t TouchHider = 2;
constexpr int32_t Pivot = 4;
constexpr int32_t RestrictInCamera = 8;
}  // namespace QmSlotTooltipOption

// The expedition families: the air balloon (pets) and the voyage (avatars).
enum class eQmSlotExpeditionFamily : int32_t { AirBalloon = 0, Voyage = 1 };

class IQmSlotFarmingWindows {
 public:
  virtual ~IQmSlotFarmingWindows() = default;
  // The open-condition window of a locked seed, at a world position.
  virtual void ShowFarmingOpenCondition(const Quenmar::GameData::DBC_FarmData* farm, rt::Vector3 position) = 0;
  // The seed and ampoule tooltips, placed by `follow` with the tooltip option bits, pivot top.
  virtual void ShowFarmingInfo(const Quenmar::GameData::DBC_FarmData* farm, rt::Transform* follow, int32_t options) = 0;
  virtual void ShowAmpouleInfo(const Quenmar::GameData::DBC_ItemData* item, rt::Transform* follow, int32_t options) = 0;
  // The farming info window showing a pet food (name, description, the pet's experience and
  // cool time, the player's count).
  virtual void ShowPetFoodInfo(const Quenmar::GameData::DBC_ItemData* item, rt::Transform* follow, int32_t options) = 0;
  virtual bool IsFarmingInfoShown() = 0;
  virtual bool IsAmpouleInfoShown() = 0;
  virtual void CloseFarmingInfo() = 0;
  virtual void CloseAmpouleInfo() = 0;
  // The crop progress window over the field, closed when an ampoule's tooltip opens.
  virtual void CloseFarmingProgress() = 0;
  // The animated hint of a drag from the row to a point.
  virtual void ShowFarmingDragGuide(const Quenmar::GameData::DBC_FarmData* farm, rt::Vector3 from, rt::Vector3 to) = 0;
  virtual void ShowItemDragGuide(const Quenmar::GameData::DBC_ItemData* item, rt::Vector3 from, rt::Vector3 to) = 0;
};

class QmSlotNoFarmingWindows : public IQmSlotFarmingWindows {
 public:
  void ShowFarmingOpenCondition(const Quenmar::GameData::DBC_FarmData*, rt::Vector3) override {}
  void ShowFarmingInfo(const Quenmar::GameData::DBC_FarmData*, rt::Transform*, int32_t) override {}
  void ShowAmpouleInfo(const Quenmar::GameData::DBC_ItemData*, rt::Transform*, int32_t) override {}
  void ShowPetFoodInfo(const Quenmar::GameData::DBC_ItemData*, rt::Transform*, int32_t) override {}
  bool IsFarmingInfoShown() override { return false; }
  bool IsAmpouleInfoShown() override { return false; }
  void CloseFarmingInfo() override {}
  void CloseAmpouleInfo() override {}
  void CloseFarmingProgress() override {}
  void ShowFarmingDragGuide(const Quenmar::GameData::DBC_FarmData*, rt::Vector3, rt::Vector3) override {}
  void ShowItemDragGuide(const Quenmar::GameData::DBC_ItemData*, rt::Vector3, rt::Vector3) override {}
};

rt::Seam<IQmSlotFarmingWindows>& SlotFarmingWindowsSeam();
