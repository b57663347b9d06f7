#pragma once
// Widening what the player owns. The stack-item inventory and the dress room grow one step at a
// time: each request names the step after the current one, and the reply's step becomes current
// on the player's inventory and on its edit-mode copy at once ("no expansion needed" shows its
// box, the connection-loss codes are taken silently, nothing changes on any failure). A zone of
// the home opens for a price while the crafting loading animation plays; the reply is kept and
// applied only once the animation has completed. Main thread only.

#include <cstdint>
#include <memory>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

#include <functional>
#include <optional>


namespace Quenmar::GameData {
enum class Ref_PriceType : int32_t;
}

struct ExpandDressroomRes;
struct ExpandStackItemInventoryRes;
struct OpenZoneRes;

// The edit grid of a zone's areas, drawn by the room grid maker when it exists (none: no grid).
using QmZoneGridTask = std::function<std::optional<rt::Routine>(int32_t zoneId)>;
rt::Seam<QmZoneGridTask>& ZoneGridTaskSeam();

class QmRequestExpansion {
 public:
  static rt::Routine _Inven_Extend();
  static rt::Routine _DressRoom_Inven_Extend();
  static eCommonResponse Res_InventoryExtend_Orvik(Ref_CmdResult code, ExpandStackItemInventoryRes& res);
  static eCommonResponse Res_DressRoomInventoryExtend_Orvik(Ref_CmdResult code, ExpandDressroomRes& res);

  // The zone-open window's price buttons: the wallet checked, cash asked for first, then
  // _OpenZone queued for the current field.
  static void Do_OpenZone(int32_t zoneID, Quenmar::GameData::Ref_PriceType priceType, int32_t priceValue);
  // fieldUniqueKey carries the field's id (its row), not its unique key.
  // priceValue: the price the player agreed to, which only the older command of the local path
  // carries.
  static rt::Routine _OpenZone(int32_t fieldUniqueKey, int32_t zoneID, Quenmar::GameData::Ref_PriceType priceType,
                               int32_t priceValue = 0);
  static eCommonResponse OnRes_OpenZone_Orvik(Ref_CmdResult code, OpenZoneRes& res);
  // The reply kept from its handler until _OpenZone applies it.
  static inline std::shared_ptr<OpenZoneRes> mResFieldOpenZone_Orvik;
};
