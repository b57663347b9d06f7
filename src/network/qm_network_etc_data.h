#pragma once
// QmNetworkEtcData: the player's etc-data, small text values kept on the game server under
// (key1 = the name of an eEtcDataType member, key2 = a text the feature chooses). A cache of
// every value loaded or written answers reads at once; get, set, replace and remove go through
// the request engine, and the cache changes only on the server's success. Off the live path the
// same operations work on the stored preferences instead.
//
// One logical request gives one cache step, one crash report at most and one callback, however
// often the engine resent it: the result acted on is the last answer. A value the cache would
// refuse (empty key, 1024 or more UTF-16 units) is refused before it is sent, so the server
// never holds what the cache lacks.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "network/messages/protocol_dictionary.h"
#include "runtime/base/enum_names.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

#define QM_ETC_DATA_TYPE_MEMBERS(X)                                                           \
  X(None, 0) X(CashPromo_FirstBuy, 1) X(FriendInvite, 2) X(FriendWakeUp, 3) X(MarketKeyword, 4) \
  X(RequestKeyword, 5) X(ShopNewTag, 6) X(ShopNormalNewTagItems, 7) X(ShopCashNewTagItems, 8)   \
  X(ShopSetNewTagItems, 9) X(ShopNpcItems, 10) X(LuckyBoxTagInfo, 11) X(NPCBookTagInfo, 12)     \
  X(FavoriteItem, 13) X(FavoriteCraft, 14) X(GameOption, 15)
RT_ENUM(eEtcDataType, int32_t, QM_ETC_DATA_TYPE_MEMBERS);

struct QmEtcDataResultData {
  eEtcDataType m_type = eEtcDataType::None;
  std::string m_key;
  std::string m_val;
};
struct QmEtcDataResultGroup {
  std::vector<QmEtcDataResultData> m_datas;
};

class QmNetworkEtcData : public rt::Component {
 public:
  using InnerMap = proto::Dictionary<std::string, std::string>;
  using GroupCallback = std::function<void(const QmEtcDataResultGroup* group)>;
  using DataCallback = std::function<void(const QmEtcDataResultData* data)>;
  using DoneCallback = std::function<void()>;
  using Pairs = proto::Dictionary<std::string, std::string>;

  static constexpr int kMaxValueUnits = 1023;

  static QmNetworkEtcData* Get();
  static bool IsInstancing();
  void OnDestroy() override;

  // ---- The cache ----
  bool HasLoadedValue(eEtcDataType etcType, const std::string& key2) const;
  bool TryGetLoadedEtcData(eEtcDataType etcType, const std::string& key2, std::string* value) const;
  const InnerMap* GetLoadedEtcDataByType(eEtcDataType etcType) const;
  bool HasValue(const std::string& key1, const std::string& key2) const;
  bool TryGetValue(const std::string& key1, const std::string& key2, std::string* value) const;
  std::string GetValue(const std::string& key1, const std::string& key2) const;
  // False (reported) when refused.
  bool SetValue(const std::string& key1, const std::string& key2,
                const std::optional<std::string>& value, const std::string& debugName);
  void RemoveValue(const std::string& key1, const std::string& key2);

  // ---- Requests (each a routine on this object; callbacks may be empty) ----
  rt::RoutineHandle RequestGetEtcData(std::vector<eEtcDataType> types);
  rt::RoutineHandle RequestGetEtcData(eEtcDataType etcType, GroupCallback onFinish);
  rt::RoutineHandle RequestGetEtcData(eEtcDataType etcType, std::string key2, DataCallback onFinish);
  rt::RoutineHandle RequestSetEtcData(eEtcDataType etcType, std::string key2, std::string value,
                                      DoneCallback onFinish);
  rt::RoutineHandle RequestSetEtcDatas(eEtcDataType etcType, Pairs key2Values,
                                       DoneCallback onFinish);
  rt::RoutineHandle RequestReplaceEtcDatas(eEtcDataType etcType, Pairs key2Values,
                                           DoneCallback onFinish);
  rt::RoutineHandle RequestRemoveEtcData(eEtcDataType etcType, std::string key2,
                                         DoneCallback onFinish);
  rt::RoutineHandle RequestRemoveEtcDataList(eEtcDataType etcType, std::vector<std::string> key2List,
                                             DoneCallback onFinish);

  static std::string PrefGroupKey(const std::string& key1);
  static std::string PrefValueKey(const std::string& key1, const std::string& key2);

 private:
  static bool Live();
  rt::Routine GetMap(std::vector<eEtcDataType> types);
  rt::Routine GetByType(eEtcDataType etcType, GroupCallback onFinish);
  rt::Routine GetOne(eEtcDataType etcType, std::string key2, DataCallback onFinish);
  rt::Routine SetMany(eEtcDataType etcType, Pairs pairs, bool replace, bool single,
                      DoneCallback onFinish);
  rt::Routine RemoveOne(eEtcDataType etcType, std::string key2, DoneCallback onFinish);
  rt::Routine RemoveList(eEtcDataType etcType, std::vector<std::string> key2List,
                         DoneCallback onFinish);
  // Reports a value the cache refuses (empty key, too long), false then.
  static bool CheckStorable(const std::string& key1, const std::string& key2,
                            const std::optional<std::string>& value, const std::string& debugName);
  // Refused pairs are reported and dropped.
  static Pairs Acceptable(const std::string& key1, Pairs pairs);
  void WriteGroupKey(const std::string& key1);

  std::map<std::string, InnerMap> cache_;
};
