#pragma once
// What the request board, the market stall and the shops ask of the layers above the player
// model before those are built: the placed objects of the shown field with their field actions
// and animations, the field balloons, a few window calls, the requests they queue and the
// etc-data writes. Each is a hook or a port with a documented default: unset, no field is shown,
// no window is open and nothing is queued or written.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/world/world_enums.h"
#include "network/qm_network_etc_data.h"
#include "runtime/engine/object.h"

// The kind of the shown field (the room objects' registry).
enum class FieldType : int32_t { None = 0, Dovrel = 1, FriendHome = 2, Square = 3, Room = 4, Association = 5 };

// The shown field's object registry, its placed objects and the balloon panel over them. Placed
// objects are engine objects held by `rt::Ref`: one whose field went reads as none.
class IQmTradeWorld {
 public:
  virtual ~IQmTradeWorld() = default;
  virtual bool HasObjectManager() const = 0;
  virtual FieldType CurFieldType() const = 0;
  virtual bool IsFriendHome() const = 0;
  virtual bool IsEditMode() const { return false; }
  // The placed furniture in registry order.
  virtual std::vector<rt::Ref<rt::Object>> Furnitures() const = 0;
  // The UI mode text of the object's first field action when that action begins a UI mode
  // ("Request", "Market", "Shop_NPC"); none otherwise.
  virtual std::optional<std::string> BeginUIMode(rt::Object* placed) const = 0;
  virtual bool IsFlip(rt::Object* placed) const = 0;
  // Plays the animation on the object's skeletal animation, play type AutoSetting, not forced.
  virtual void SetAniState(rt::Object* placed, const std::string& animation) = 0;
  // The skeletal animations under the object in hierarchy order, the first being the root.
  virtual std::vector<rt::Ref<rt::Object>> SkeletonAnimations(rt::Object* placed) const = 0;
  // Re-registers the slot's sprite collections, sets its animation at time scale 1, resets it.
  virtual void PlaySlotAnimation(rt::Object* slot, const std::string& animation) = 0;
  virtual void AddMarketBalloon(rt::Object* stall, bool showAction, bool visiting) = 0;
  virtual void RemoveBalloon(Quenmar::GameData::Ref_BalloonIconType kind) = 0;
  // A plain balloon of the kind over the object (none while editing).
  virtual void AddDefaultBalloon(Quenmar::GameData::Ref_BalloonIconType kind, rt::Object* placed, bool showAction) = 0;
  virtual void SettingHottimeEventBalloon(bool editMode) = 0;
};

class QmTradeWorldPort {
 public:
  static IQmTradeWorld* Get() { return world_.get(); }
  static void Install(std::shared_ptr<IQmTradeWorld> world) { world_ = std::move(world); }
  static void Reset() { world_.reset(); }
  // The registry exists.
  static IQmTradeWorld* Registry() { return world_ && world_->HasObjectManager() ? world_.get() : nullptr; }
  // The first placed furniture whose field action begins the UI mode; none without one.
  static rt::Ref<rt::Object> FindBeginModeObject(const std::string& uiMode);
  static bool IsBeginModeObject(rt::Object* placed, const std::string& uiMode);

 private:
  static inline std::shared_ptr<IQmTradeWorld> world_;
};

class QmTradeNeighbours {
 public:
  using EtcPairs = std::vector<std::pair<std::string, std::string>>;
  // Requests (queued by the request layer; a queued name refuses a second one).
  static std::function<void(bool isSquare)> GetRequestList;
  static std::function<void()> GetRequestBoardHotTime;
  static std::function<void()> DailyResetMarketPurchaseCount;
  static std::function<void(bool isForceUpdate, bool isLevelup, bool isDailyReset)> GetShopNpcGoodsList;
  // The set goods and the season-off sets (their answers go to CDShop).
  static std::function<void()> GetSetGoods;
  static std::function<void()> GetSeasonShopSet;
  // Windows: the board rebuilds its list keeping the scroll, the details window shows its
  // request again, the hot-time tooltip closes (each only called while that window shows).
  static std::function<void()> RequestWindowUpdateList;
  static std::function<void()> RequestInfoShowWindowForce;
  static std::function<void()> CloseHotTimeTooltip;
  // The board was opened through an item's get-shortcut while visiting (false by default).
  static std::function<bool()> IsOpenRequestInFriendHome;
  // The shop window shows the tab (false by default: no window, no tab).
  static std::function<bool(int32_t tabId)> ShopIsActiveTab;
  // The last lucky-box draw was paid with tickets.
  static std::function<bool()> LuckyBoxIsUseTicket;
  // Etc-data writes; by default through QmNetworkEtcData when it exists.
  static std::function<void(eEtcDataType, std::string key2, std::string value)> SetEtcData;
  static std::function<void(eEtcDataType, EtcPairs)> ReplaceEtcDatas;

  static void WriteEtcData(eEtcDataType type, std::string key2, std::string value);
  static void WriteEtcDatas(eEtcDataType type, EtcPairs values);
  static void Reset();
};
