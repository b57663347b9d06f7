#pragma once
// What the farming, ampoule and pet food rows show over the list that fills them: the seed,
// ampoule and pet food tooltips (placed by `follow` with the tooltip option bits, pivot top), the
// open condition of a locked seed, the drag guides, and the crop progress an ampoule's tooltip
// closes. The list hands it to the records it fills; a row filled without it shows nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "runtime/engine/math/vector3.h"

namespace Quenmar::GameData {
class DBC_FarmData;
class DBC_ItemData;
}  // namespace Quenmar::GameData
namespace rt {
class Transform;
}

// Tooltip option bits as the tooltip windows read them.
namespace QmSlotTooltipOption {
constexpr int32_t Follow = 1;
constexpr int32_t TouchHider = 2;
constexpr int32_t Pivot = 4;
constexpr int32_t RestrictInCamera = 8;
// A row's tap: the tooltip stands on the row, inside the camera, until the next touch.
constexpr int32_t Tap = TouchHider | Pivot | RestrictInCamera;
}  // namespace QmSlotTooltipOption

struct QmFarmingRowTips {
  using Farm = const Quenmar::GameData::DBC_FarmData*;
  using Item = const Quenmar::GameData::DBC_ItemData*;
  std::function<void(Farm farm, rt::Vector3 position)> showOpenCondition;
  std::function<void(Farm farm, rt::Transform* follow, int32_t options)> showFarmingInfo;
  std::function<void(Item item, rt::Transform* follow, int32_t options)> showAmpouleInfo;
  // The farming info window showing a pet food (name, description, the pet's experience and
  // cool time, the player's count).
  std::function<void(Item item, rt::Transform* follow, int32_t options)> showPetFoodInfo;
  // Each closes its tooltip when it shows.
  std::function<void()> closeFarmingInfo;
  std::function<void()> closeAmpouleInfo;
  std::function<void()> closeFarmingProgress;
  // The animated hint of a drag from the row to a point.
  std::function<void(Farm farm, rt::Vector3 from, rt::Vector3 to)> showFarmingDragGuide;
  std::function<void(Item item, rt::Vector3 from, rt::Vector3 to)> showItemDragGuide;

  // The tips a record holds, or none.
  static const QmFarmingRowTips& Of(const std::shared_ptr<const QmFarmingRowTips>& tips) {
    static const QmFarmingRowTips none;
    return tips ? *tips : none;
  }
  // Calls one of them when the list gave it.
  template <class F, class... A>
  static void Do(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
  }
};
