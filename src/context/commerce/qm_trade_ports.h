#pragma once
// What the request board, the market stall and the shops ask of the layers above the player
// model before those are built: the requests they queue with the etc-data writes, and a few
// window calls (the shown field's placed objects and balloons are the field world's:
// context/field).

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
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"

using QmTradeEtcPairs = std::vector<std::pair<std::string, std::string>>;

// The requests the trade contexts queue (a queued name refuses a second one) and their etc-data
// writes. Installed into TradeRequestsSeam by the request layer once it answers them; until
// then nothing is queued and etc data is written through QmNetworkEtcData when it exists.
class IQmTradeRequests {
 public:
  virtual ~IQmTradeRequests() = default;
  virtual void GetRequestList(bool isSquare) = 0;
  virtual void GetRequestBoardHotTime() = 0;
  virtual void DailyResetMarketPurchaseCount() = 0;
  virtual void GetShopNpcGoodsList(bool isForceUpdate, bool isLevelup, bool isDailyReset) = 0;
  // The set goods and the season-off sets (their answers go to CDShop).
  virtual void GetSetGoods() = 0;
  virtual void GetSeasonShopSet() = 0;
  virtual void SetEtcData(eEtcDataType type, std::string key2, std::string value) = 0;
  virtual void ReplaceEtcDatas(eEtcDataType type, QmTradeEtcPairs values) = 0;
};

// The etc-data writes through QmNetworkEtcData when it exists, for the fallback and the answer.
void QmWriteEtcData(eEtcDataType type, std::string key2, std::string value);
void QmReplaceEtcDatas(eEtcDataType type, QmTradeEtcPairs values);

class QmNoTradeRequests : public IQmTradeRequests, public rt::SeamFallback {
 public:
  void GetRequestList(bool) override {}
  void GetRequestBoardHotTime() override {}
  void DailyResetMarketPurchaseCount() override {}
  void GetShopNpcGoodsList(bool, bool, bool) override {}
  void GetSetGoods() override {}
  void GetSeasonShopSet() override {}
  void SetEtcData(eEtcDataType type, std::string key2, std::string value) override {
    QmWriteEtcData(type, std::move(key2), std::move(value));
  }
  void ReplaceEtcDatas(eEtcDataType type, QmTradeEtcPairs values) override { QmReplaceEtcDatas(type, std::move(values)); }
};

rt::Seam<IQmTradeRequests>& TradeRequestsSeam();

