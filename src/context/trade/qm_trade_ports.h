#pragma once
// What the request board, the market stall and the shops ask of the layers above the player
// model before those are built: a few window calls, the requests they queue and the etc-data
// writes (the shown field's placed objects and balloons are the field world's:
// context/field). Each is a hook with a documented default: unset, no window is open and
// nothing is queued or written.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "context/field/qm_field_balloons.h"
#include "context/field/qm_field_world.h"
#include "gamedata/world/world_enums.h"
#include "network/qm_network_etc_data.h"
#include "runtime/engine/object.h"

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
