/*
 * Moves small text values between callers, a cache in memory and either the game server or
 * PlayerPrefs. Each Request method only starts a coroutine on this component, and Live() decides
 * which store that coroutine uses. On the live path it fills a request, waits in Send for the
 * answer to land in a shared Outcome, then updates cache_ or reports the failure. On the other
 * path a group key lists the second keys of a type and a separate preference holds each value.
 */
#include "network/qm_network_etc_data.h"

#include <memory>
#include <utility>

#include "foundation/util/qm_util_crash.h"
#include "network/messages/account_messages.h"
#include "network/qm_network.h"
#include "runtime/base/format.h"
#include "runtime/base/text.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/preferences.h"

RT_ENUM_NAMES(eEtcDataType, QM_ETC_DATA_TYPE_MEMBERS)

namespace {

QmNetworkEtcData* g_instance = nullptr;

// The member's name, not its number, becomes the first key in requests and in preference keys.
// Renaming a member therefore cuts it off from values stored under the old name, while renumbering
// does not.
std::string Key1(eEtcDataType type) { return rt::EnumToString(type); }

template <class TRes>
struct Outcome {
  // Max stands for no answer and stays if the request callback never runs, as when Send finds no
  // network object, so silence counts as failure.
  Ref_CmdResult code = Ref_CmdResult::Max;
  std::shared_ptr<TRes> response;
  bool Succeeded() const { return code == Ref_CmdResult::SUCCESS && response; }
};

// One request through the engine; the outcome is its last answer, however often it was resent.
template <class TRes>
rt::Routine Send(std::shared_ptr<Req_Orvik> request, std::shared_ptr<Outcome<TRes>> outcome) {
  QmNetwork* network = QmNetwork::Get();
  if (!network) co_return;
  rt::RoutineHandle handle = network->RequestOrvik<TRes>(
      std::move(request), [outcome](Ref_CmdResult code, TRes& response, const EventArgs&,
                                    const Res_OrvikSubInfo*) {
        outcome->code = code;
        // The response comes in by reference, so a copy is kept for the coroutine that resumes
        // later. The lambda shares ownership of outcome, and a repeated call overwrites both
        // fields together.
        outcome->response = std::make_shared<TRes>(response);
        return eCommonResponse::PassThrough;  // no common message box for etc-data
      });
  co_await handle;
}

void ReportFailure(const char* name, eEtcDataType type, Ref_CmdResult code) {
  QmUtil::Fabric_Exception(name,
                           rt::Format("etcType = {0}, cmdResult = {1}",
                                      {Key1(type), rt::EnumToString(code)}),
                           2);
}

}  // namespace

QmNetworkEtcData* QmNetworkEtcData::Get() {
  if (g_instance) return g_instance;
  rt::GameObject* object = rt::GameObject::Create("QmNetworkEtcData");
  rt::Object::DontDestroyOnLoad(object);
  g_instance = object->AddComponent<QmNetworkEtcData>();
  return g_instance;
}

bool QmNetworkEtcData::IsInstancing() { return g_instance != nullptr; }

void QmNetworkEtcData::OnDestroy() {
  // Only the registered component clears the pointer. After that, the next Get builds a new
  // component with an empty cache.
  if (g_instance == this) g_instance = nullptr;
}

bool QmNetworkEtcData::Live() { return QmNetwork::Kind == eQmNetworkKind::Orvik; }

// For type GameOption and second key Json, this key ends in _GameOption and holds the list of
// second keys, while PrefValueKey ends in _GameOption_Json and holds the value.
std::string QmNetworkEtcData::PrefGroupKey(const std::string& key1) {
  return "_PrefKey_QmNetworkEtcData_" + key1;
}
std::string QmNetworkEtcData::PrefValueKey(const std::string& key1, const std::string& key2) {
  return "_PrefKey_QmNetworkEtcData_" + key1 + "_" + key2;
}

// ---- Cache ----

bool QmNetworkEtcData::HasValue(const std::string& key1, const std::string& key2) const {
  auto inner = cache_.find(key1);
  return inner != cache_.end() && inner->second.contains(key2);
}

bool QmNetworkEtcData::TryGetValue(const std::string& key1, const std::string& key2,
                                   std::string* value) const {
  // Cleared before the lookup so that a miss never leaves the caller's old text behind.
  value->clear();
  auto inner = cache_.find(key1);
  if (inner == cache_.end()) return false;
  auto found = inner->second.find(key2);
  if (found == inner->second.end()) return false;
  *value = found->second;
  return true;
}

std::string QmNetworkEtcData::GetValue(const std::string& key1, const std::string& key2) const {
  std::string value;
  TryGetValue(key1, key2, &value);
  return value;
}

bool QmNetworkEtcData::HasLoadedValue(eEtcDataType etcType, const std::string& key2) const {
  return HasValue(Key1(etcType), key2);
}

bool QmNetworkEtcData::TryGetLoadedEtcData(eEtcDataType etcType, const std::string& key2,
                                           std::string* value) const {
  return TryGetValue(Key1(etcType), key2, value);
}

// The pointer leads into cache_, so later writes and removals show through it. Null means nothing
// was ever cached for the type, while a type whose entries were all removed gives an empty map.
const QmNetworkEtcData::InnerMap* QmNetworkEtcData::GetLoadedEtcDataByType(
    eEtcDataType etcType) const {
  auto inner = cache_.find(Key1(etcType));
  return inner == cache_.end() ? nullptr : &inner->second;
}

bool QmNetworkEtcData::CheckStorable(const std::string& key1, const std::string& key2,
                                     const std::optional<std::string>& value,
                                     const std::string& debugName) {
  // The first failing test picks the report: first key, second key, then length. Length counts
  // UTF-16 units rather than bytes, so 1023 units pass and 1024 are refused, and a character
  // outside the basic plane uses two. An absent value has no length to test and passes.
  const char* name = nullptr;
  std::string reason;
  if (key1.empty()) {
    name = "QmNetworkEtcData.SetValue [ key1 is null or empty ]";
    reason = "debugName = " + debugName;
  } else if (key2.empty()) {
    name = "QmNetworkEtcData.SetValue [ key2 is null or empty ]";
    reason = "key1 = " + key1;
  } else if (value && rt::Utf16Length(*value) > kMaxValueUnits) {
    name = "QmNetworkEtcData.SetValue [ value.Length is bigger than 1024 ]";
    reason = "key1 = " + key1 + ", key2 = " + key2;
  }
  if (name) {
    // Values are the player's own texts: their length goes to the log, not the text.
    QmUtil::Fabric_Log(rt::Format("debugName = {0}, key1 = {1}, key2 = {2}, value length = {3}",
                                  {debugName, key1, key2,
                                   value ? rt::Utf16Length(*value) : 0}));
    QmUtil::Fabric_Exception(name, reason, 2);
    return false;
  }
  return true;
}

bool QmNetworkEtcData::SetValue(const std::string& key1, const std::string& key2,
                                const std::optional<std::string>& value,
                                const std::string& debugName) {
  if (!CheckStorable(key1, key2, value, debugName)) return false;
  // An absent value is stored as empty text, so the key still counts as loaded. The subscript
  // creates the map for key1 on its first value.
  cache_[key1][key2] = value.value_or("");
  return true;
}

void QmNetworkEtcData::RemoveValue(const std::string& key1, const std::string& key2) {
  auto inner = cache_.find(key1);
  // Only the entry goes; the map for key1 stays even when empty, which is why WriteGroupKey tests
  // for an empty map as well as a missing one.
  if (inner != cache_.end()) inner->second.erase(key2);
}

QmNetworkEtcData::Pairs QmNetworkEtcData::Acceptable(const std::string& key1, Pairs pairs) {
  Pairs accepted;
  for (auto& [key2, value] : pairs) {
    // A pair the cache would refuse is reported and never sent.
    if (CheckStorable(key1, key2, value, key1)) accepted[key2] = value;
  }
  return accepted;
}

// Rebuilds the stored list of second keys from the cache, so callers must change the cache first.
// With nothing left for key1 the group key is deleted, and GetByType then passes null instead of
// an empty group.
void QmNetworkEtcData::WriteGroupKey(const std::string& key1) {
  auto inner = cache_.find(key1);
  if (inner == cache_.end() || inner->second.empty()) {
    if (rt::PlayerPrefs::HasKey(PrefGroupKey(key1))) rt::PlayerPrefs::DeleteKey(PrefGroupKey(key1));
    return;
  }
  // Second keys a and b give a|b, with the separator placed only between names. GetByType splits
  // on the same character, so the two must change together.
  std::string joined;
  for (const auto& [key2, value] : inner->second) joined += (joined.empty() ? "" : "|") + key2;
  rt::PlayerPrefs::SetString(PrefGroupKey(key1), joined);
}

// ---- Requests ----

rt::RoutineHandle QmNetworkEtcData::RequestGetEtcData(std::vector<eEtcDataType> types) {
  return StartRoutine(GetMap(std::move(types)));
}
rt::RoutineHandle QmNetworkEtcData::RequestGetEtcData(eEtcDataType etcType, GroupCallback onFinish) {
  return StartRoutine(GetByType(etcType, std::move(onFinish)));
}
rt::RoutineHandle QmNetworkEtcData::RequestGetEtcData(eEtcDataType etcType, std::string key2,
                                                      DataCallback onFinish) {
  return StartRoutine(GetOne(etcType, std::move(key2), std::move(onFinish)));
}
rt::RoutineHandle QmNetworkEtcData::RequestSetEtcData(eEtcDataType etcType, std::string key2,
                                                      std::string value, DoneCallback onFinish) {
  Pairs pairs;
  pairs[key2] = std::move(value);
  return StartRoutine(SetMany(etcType, std::move(pairs), false, true, std::move(onFinish)));
}
rt::RoutineHandle QmNetworkEtcData::RequestSetEtcDatas(eEtcDataType etcType, Pairs key2Values,
                                                       DoneCallback onFinish) {
  return StartRoutine(SetMany(etcType, std::move(key2Values), false, false, std::move(onFinish)));
}
rt::RoutineHandle QmNetworkEtcData::RequestReplaceEtcDatas(eEtcDataType etcType, Pairs key2Values,
                                                           DoneCallback onFinish) {
  return StartRoutine(SetMany(etcType, std::move(key2Values), true, false, std::move(onFinish)));
}
rt::RoutineHandle QmNetworkEtcData::RequestRemoveEtcData(eEtcDataType etcType, std::string key2,
                                                         DoneCallback onFinish) {
  return StartRoutine(RemoveOne(etcType, std::move(key2), std::move(onFinish)));
}
rt::RoutineHandle QmNetworkEtcData::RequestRemoveEtcDataList(eEtcDataType etcType,
                                                             std::vector<std::string> key2List,
                                                             DoneCallback onFinish) {
  return StartRoutine(RemoveList(etcType, std::move(key2List), std::move(onFinish)));
}

// There is no callback here: the caller awaits the handle and then reads the cache. Off the live
// path the types are loaded one after another, while the live path asks for all of them in one
// request.
rt::Routine QmNetworkEtcData::GetMap(std::vector<eEtcDataType> types) {
  if (!Live()) {
    for (eEtcDataType type : types) {
      rt::Routine one = GetByType(type, {});
      co_await one;
    }
    co_return;
  }
  auto request = std::make_shared<GetEtcDataMapReq>();
  request->key1s.emplace();
  for (eEtcDataType type : types) {
    const std::string name = Key1(type);
    bool seen = false;
    for (const auto& k : *request->key1s) seen = seen || k == name;
    if (!seen) request->key1s->push_back(name);
  }
  auto outcome = std::make_shared<Outcome<GetEtcDataMapRes>>();
  {
    rt::Routine send = Send<GetEtcDataMapRes>(request, outcome);
    co_await send;
  }
  if (!outcome->Succeeded()) {
    QmUtil::Fabric_Exception("QmNetworkEtcData GetEtcDataMapRes Failed",
                             "cmdResult = " + rt::EnumToString(outcome->code), 2);
    co_return;
  }
  if (outcome->response->userEtcDataMap) {
    for (const auto& [key, records] : *outcome->response->userEtcDataMap) {
      // The map's own key is not used; each record names its place. A record without key1 or key2
      // yields an empty key, which SetValue reports and refuses while the rest are still stored.
      if (!records) continue;
      for (const auto& record : *records)
        if (record)
          SetValue(record->key1.value_or(""), record->key2.value_or(""), record->val,
                   "EtcDataMapReq");
    }
  }
}

rt::Routine QmNetworkEtcData::GetByType(eEtcDataType etcType, GroupCallback onFinish) {
  const std::string key1 = Key1(etcType);
  if (!Live()) {
    if (!rt::PlayerPrefs::HasKey(PrefGroupKey(key1))) {
      if (onFinish) onFinish(nullptr);
    } else {
      QmEtcDataResultGroup group;
      // The group key supplies the names, and GetOne brings each value into the cache, from which
      // it is then read. A name whose value key is gone gives an empty text. Each name not yet
      // cached costs a frame.
      for (const std::string& key2 : rt::Split(rt::PlayerPrefs::GetString(PrefGroupKey(key1)), '|')) {
        rt::Routine one = GetOne(etcType, key2, {});
        co_await one;
        group.m_datas.push_back({etcType, key2, GetValue(key1, key2)});
      }
      if (onFinish) onFinish(&group);
    }
    rt::NextFrame frame;
    co_await frame;
    co_return;
  }
  auto request = std::make_shared<GetEtcDataReq>();
  request->key1 = key1;
  auto outcome = std::make_shared<Outcome<GetEtcDataRes>>();
  {
    rt::Routine send = Send<GetEtcDataRes>(request, outcome);
    co_await send;
  }
  if (!outcome->Succeeded()) {
    if (onFinish) onFinish(nullptr);
    ReportFailure("QmNetworkEtcData GetEtcDataRes Failed", etcType, outcome->code);
    co_return;
  }
  QmEtcDataResultGroup group;
  // A successful answer without records still gives the callback an empty group; null is kept for
  // a failed request.
  if (outcome->response->userEtcData) {
    for (const auto& record : *outcome->response->userEtcData) {
      if (!record) continue;
      const std::string key2 = record->key2.value_or("");
      SetValue(key1, key2, record->val, key1);
      group.m_datas.push_back({etcType, key2, record->val.value_or("")});
    }
  }
  if (onFinish) onFinish(&group);
}

// Looks in the cache, then in PlayerPrefs or on the server. A cache hit finishes without a request
// or a frame's wait. The data passed to onFinish is a local, so the callback must copy what it
// keeps.
rt::Routine QmNetworkEtcData::GetOne(eEtcDataType etcType, std::string key2, DataCallback onFinish) {
  const std::string key1 = Key1(etcType);
  std::string cached;
  if (TryGetValue(key1, key2, &cached)) {
    QmEtcDataResultData data{etcType, key2, cached};
    if (onFinish) onFinish(&data);
    co_return;
  }
  if (!Live()) {
    if (rt::PlayerPrefs::HasKey(PrefValueKey(key1, key2))) {
      const std::string value = rt::PlayerPrefs::GetString(PrefValueKey(key1, key2));
      SetValue(key1, key2, value, key1);
      QmEtcDataResultData data{etcType, key2, value};
      if (onFinish) onFinish(&data);
    } else if (onFinish) {
      onFinish(nullptr);
    }
    rt::NextFrame frame;
    co_await frame;
    co_return;
  }
  auto request = std::make_shared<GetEtcDatumReq>();
  request->key1 = key1;
  request->key2 = key2;
  auto outcome = std::make_shared<Outcome<GetEtcDatumRes>>();
  {
    rt::Routine send = Send<GetEtcDatumRes>(request, outcome);
    co_await send;
  }
  if (!outcome->Succeeded()) {
    if (onFinish) onFinish(nullptr);
    ReportFailure("QmNetworkEtcData GetEtcDatumRes Failed", etcType, outcome->code);
    co_return;
  }
  if (outcome->response->userEtcDatum)
    SetValue(key1, key2, outcome->response->userEtcDatum->val, key1);
  // The result is read back from the cache, so a successful answer without a datum gives an empty
  // text unless another routine has cached one meanwhile. Null on the live path means the request
  // failed.
  QmEtcDataResultData data{etcType, key2, GetValue(key1, key2)};
  if (onFinish) onFinish(&data);
}

// Serves all three write requests. The single flag is tested first and sends just the first
// accepted pair, so it suits a call with one pair; otherwise replace chooses between the two
// requests that carry many.
rt::Routine QmNetworkEtcData::SetMany(eEtcDataType etcType, Pairs pairs, bool replace, bool single,
                                      DoneCallback onFinish) {
  const std::string key1 = Key1(etcType);
  rt::Debug::Log(rt::Format("QmNetworkEtcData set {0}: {1} value(s)",
                            {key1, static_cast<int>(pairs.size())}));
  Pairs accepted = Acceptable(key1, std::move(pairs));
  if (!Live()) {
    for (const auto& [key2, value] : accepted) SetValue(key1, key2, value, key1);
    // WriteGroupKey reads the cache, so it has to follow the loop that fills it; run earlier, it
    // would leave the new names out of the list.
    WriteGroupKey(key1);
    for (const auto& [key2, value] : accepted) rt::PlayerPrefs::SetString(PrefValueKey(key1, key2), value);
    if (onFinish) onFinish();
    rt::NextFrame frame;
    co_await frame;
    co_return;
  }
  // Either every pair was refused or none was given. Returning here also keeps the single branch
  // from reading begin() of an empty map.
  if (accepted.empty()) {
    if (onFinish) onFinish();
    co_return;
  }
  Ref_CmdResult code = Ref_CmdResult::Max;
  const char* failure = nullptr;
  if (single) {
    auto request = std::make_shared<SetEtcDatumReq>();
    request->key1 = key1;
    request->key2 = accepted.begin()->first;
    request->val = accepted.begin()->second;
    auto outcome = std::make_shared<Outcome<SetEtcDatumRes>>();
    rt::Routine send = Send<SetEtcDatumRes>(request, outcome);
    co_await send;
    code = outcome->code;
    failure = "QmNetworkEtcData SetEtcDatumRes Failed";
  } else if (replace) {
    auto request = std::make_shared<ReplaceEtcDataReq>();
    request->key1 = key1;
    request->key2Values.emplace();
    for (const auto& [key2, value] : accepted) (*request->key2Values)[key2] = value;
    auto outcome = std::make_shared<Outcome<ReplaceEtcDataRes>>();
    rt::Routine send = Send<ReplaceEtcDataRes>(request, outcome);
    co_await send;
    code = outcome->code;
    failure = "QmNetworkEtcData ReplaceEtcDataRes Failed";
  } else {
    auto request = std::make_shared<SetEtcDataReq>();
    request->key1 = key1;
    request->key2Values.emplace();
    for (const auto& [key2, value] : accepted) (*request->key2Values)[key2] = value;
    auto outcome = std::make_shared<Outcome<SetEtcDataRes>>();
    rt::Routine send = Send<SetEtcDataRes>(request, outcome);
    co_await send;
    code = outcome->code;
    failure = "QmNetworkEtcData SetEtcDataRes Failed";
  }
  if (code == Ref_CmdResult::SUCCESS) {
    // This runs after the answer, so reads made while the request is in flight still see the old
    // values.
    for (const auto& [key2, value] : accepted) SetValue(key1, key2, value, key1);
  } else {
    ReportFailure(failure, etcType, code);
  }
  // Runs after a failure too and carries no result, so a caller that needs to know must look in
  // the cache.
  if (onFinish) onFinish();
}

rt::Routine QmNetworkEtcData::RemoveOne(eEtcDataType etcType, std::string key2,
                                        DoneCallback onFinish) {
  const std::string key1 = Key1(etcType);
  if (!Live()) {
    // The cache entry goes first because WriteGroupKey lists what the cache still holds; in the
    // other order the removed name would stay in the stored list.
    RemoveValue(key1, key2);
    WriteGroupKey(key1);
    if (rt::PlayerPrefs::HasKey(PrefValueKey(key1, key2)))
      rt::PlayerPrefs::DeleteKey(PrefValueKey(key1, key2));
    if (onFinish) onFinish();
    rt::NextFrame frame;
    co_await frame;
    co_return;
  }
  auto request = std::make_shared<RemoveEtcDataReq>();
  request->key1 = key1;
  request->key2 = key2;
  auto outcome = std::make_shared<Outcome<RemoveEtcDataRes>>();
  {
    rt::Routine send = Send<RemoveEtcDataRes>(request, outcome);
    co_await send;
  }
  if (outcome->code == Ref_CmdResult::SUCCESS) {
    RemoveValue(key1, key2);
  } else {
    ReportFailure("QmNetworkEtcData RemoveEtcDataRes Failed", etcType, outcome->code);
  }
  if (onFinish) onFinish();
}

rt::Routine QmNetworkEtcData::RemoveList(eEtcDataType etcType, std::vector<std::string> key2List,
                                         DoneCallback onFinish) {
  // Removals run one at a time, each with its own request or preference step. A failure is
  // reported by RemoveOne and the loop goes on, so some keys may be gone and others not when
  // onFinish runs.
  for (const std::string& key2 : key2List) {
    rt::Routine one = RemoveOne(etcType, key2, {});
    co_await one;
  }
  if (onFinish) onFinish();
}
