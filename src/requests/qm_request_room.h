#pragma once
// The player's extra rooms: buying one (one more of a field kind, at the price its owned count
// names), upgrading one behind the crafting loading animation (the reply applied only once the
// animation has completed) and renaming one (the room takes the name that was sent; the current
// name sent again is taken silently). Visiting, leaving and swapping rooms are not built yet.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

class CDRoomInfo;
struct BuyFieldRes;
struct FieldNameChangeRes;
struct FieldUpgradeRes;
namespace Quenmar::GameData {
class DBC_FieldList;
class DBC_ShopGoods;
}  // namespace Quenmar::GameData

// The room list and the expansion result popup. The fallback shows nothing.
class IQmRoomWindows {
 public:
  virtual ~IQmRoomWindows() = default;
  // The owned-room rows redraw (when that tab shows).
  virtual void RefreshOwnedRooms() = 0;
  // The new room is tagged new, the purchasable rows redraw, the result popup shows the room.
  virtual void RoomBought(int32_t fieldSeq, int32_t fieldId) = 0;
};
rt::Seam<IQmRoomWindows>& RoomWindowsSeam();

// Every zone group of a room's field is open on the player's home field (the placement rules
// answer; without them no room can be bought).
using QmRoomFieldZonesOpen = std::function<bool(int32_t fieldId)>;
rt::Seam<QmRoomFieldZonesOpen>& RoomFieldZonesOpenSeam();

class QmRequestRoom {
 public:
  static constexpr int32_t kBuyRoom_DontBuyError = 7291;
  static constexpr int32_t kBuyRoom_NomoreBuyError = 7292;

  // The name of the last rename sent, which its reply writes into the room.
  static inline std::string m_RoomSetName;
  // The upgrade reply kept from its handler until _Room_Upgrade applies it.
  static inline std::shared_ptr<FieldUpgradeRes> mFieldUpgradeRes_Orvik;

  static rt::Routine _Room_Buy(const Quenmar::GameData::DBC_ShopGoods* dbcShopGoods,
                               const Quenmar::GameData::DBC_FieldList* dbcField);
  static rt::Routine _Room_Upgrade(std::shared_ptr<CDRoomInfo> roominfo);
  static rt::Routine _Room_SetName(int32_t uniqueKey, std::string roomName);
  static eCommonResponse OnRes_RoomBuy_Orvik(Ref_CmdResult code, BuyFieldRes& res);
  static eCommonResponse OnRes_RoomUpgrade_Orvik(Ref_CmdResult code, FieldUpgradeRes& res);
  static eCommonResponse OnRes_RoomSetName_Orvik(Ref_CmdResult code, FieldNameChangeRes& res);
};
