#pragma once
// The player's extra rooms: buying one (one more of a field kind, at the price its owned count
// names), going into one and back to the own home (two loading chains guarded by two flags, not
// by a wait key), swapping one with the home field, upgrading one behind the crafting loading
// animation (the reply applied only once the animation has completed) and renaming one (the room
// takes the name that was sent; the current name sent again is taken silently). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

enum class FieldType : int32_t;
class CDField;
class CDRoomInfo;
class QmPacketWaitHold;
struct BuyFieldRes;
struct GetFieldObjectListRes;
struct SwapZoneRes;
struct FieldNameChangeRes;
struct FieldUpgradeRes;
namespace Quenmar::GameData {
class DBC_FieldList;
class DBC_ShopGoods;
}  // namespace Quenmar::GameData

// The field's side of the room chains: the loading screen, the field rebuilt as a room or as the
// own home, the camera.
class IQmRoomField {
 public:
  virtual ~IQmRoomField() = default;
  // The visiting avatars, the NPCs, the summoned NPC and the quest NPCs leave the field.
  virtual void DespawnEveryNPCs() = 0;
  // The main loading window (tip first) covers the step, run as the loading's one next step.
  virtual void RunBehindLoading(std::function<rt::Routine()> step) = 0;
  // The shown field becomes `field` of that kind: the UI mode stack starts again at the room
  // menu's mode (a room) or the home's (the own home), unused sprite materials go, the old
  // field's objects return to their pools; the field's environment, its objects and the pets
  // are set up as the next steps, then `end` runs as the step after them.
  virtual void RebuildField(std::shared_ptr<CDField> field, FieldType type, std::function<rt::Routine()> end) = 0;
  // The camera and the grid maker start again, the background camera follows the field kind
  // and a room centres on the player's character; the dynamic objects are sorted again.
  virtual void CameraInit() = 0;
  // The placed object of that client key is picked up in edit mode; false when none is found.
  virtual bool PickUpInEditMode(int64_t clientKey) = 0;
  // The recent guest-book writers' avatars come back while unread entries remain.
  virtual void CheckLastAvatars() = 0;
};
rt::Seam<IQmRoomField>& RoomFieldSeam();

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
  // A chain back to the own home runs / a room visit runs. Either refuses both a visit and a
  // leave.
  static inline bool bDovrelFieldLoading = false;
  static inline bool bRoomFieldLoading = false;
  // The placed object to pick up in edit mode once the home shows again (0: none).
  static inline int64_t m_RoomLeaveErrorClientKey = 0;

  // The chains' flags and the leave's object key back to their start (the session reset).
  static void ResetRoomChains();

  static rt::Routine _Room_Buy(const Quenmar::GameData::DBC_ShopGoods* dbcShopGoods,
                               const Quenmar::GameData::DBC_FieldList* dbcField);
  static rt::Routine _Room_Visit(int32_t roomField_UniqueKey);
  static rt::Routine _Room_Leave(int64_t errorClientKey);
  static rt::Routine _Room_Swap(std::shared_ptr<CDRoomInfo> roominfo);
  static rt::Routine _Room_Upgrade(std::shared_ptr<CDRoomInfo> roominfo);
  static rt::Routine _Room_SetName(int32_t uniqueKey, std::string roomName);
  static eCommonResponse OnRes_RoomBuy_Orvik(Ref_CmdResult code, BuyFieldRes& res);
  static eCommonResponse OnRes_RoomVisit_Orvik(Ref_CmdResult code, GetFieldObjectListRes& res);
  static eCommonResponse OnRes_RoomSwap_Orvik(Ref_CmdResult code, SwapZoneRes& res,
                                              const std::weak_ptr<QmPacketWaitHold>& lock);
  static eCommonResponse OnRes_RoomUpgrade_Orvik(Ref_CmdResult code, FieldUpgradeRes& res);
  static eCommonResponse OnRes_RoomSetName_Orvik(Ref_CmdResult code, FieldNameChangeRes& res);

  // The loading screen's steps of the two chains, and the camera set-up both end with.
  static rt::Routine _Loading_RoomVisit();
  static rt::Routine _Room_VisitEnd();
  static rt::Routine _Loading_RoomLeave();
  static rt::Routine _Room_LeaveEnd();
  static void Room_CameraInit();

 private:
  // Reports each running chain to the crash log; true when one runs.
  static bool ReportRunningChains(const char* name);
};
