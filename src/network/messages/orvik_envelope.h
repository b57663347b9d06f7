#pragma once
// The bases of every protocol message and the records that every reply may carry: requests
// derive from Req_Orvik, responses from Res_Orvik, pushes from Gsm_Orvik; a successful reply's
// side effects on quests, achievements, missions and levels come as Res_OrvikSubInfo; keyed
// collection changes as ModifiedInfo<TKey, TValue>.

#include <cstdint>
#include <string_view>

#include "network/messages/protocol_types.h"

// Records of the sub-info (network/messages/shared_records.h).
struct UserQuest;
struct UserAchievement;
struct UserDailyMissionInfo;
struct LevelUpInfo;

// Base of every request. The engine writes a fresh request id into requestTime just before the
// body is built (it is an id, not a time). Url is no member of the body; an empty Url means the
// request is never sent.
struct Req_Orvik {
  RT_DESCRIBED_VIRTUAL(Req_Orvik);
  virtual ~Req_Orvik() = default;
  virtual std::string_view Url() const { return {}; }

  int64_t requestTime = 0;
};

// Base of every response; has no members.
struct Res_Orvik {
  RT_DESCRIBED_VIRTUAL(Res_Orvik);
  virtual ~Res_Orvik() = default;
};

namespace Quenmar::Network {

// Base of every push message (game-server pushes and the chat push); has no members.
struct Gsm_Orvik {
  RT_DESCRIBED_VIRTUAL(Gsm_Orvik);
  virtual ~Gsm_Orvik() = default;
};

}  // namespace Quenmar::Network

// The changes a request made besides its own answer, read from the top-level keys
// "changeQuest", "changeAchieve", "changeDailyMissionInfo" and "levelUpInfos" of a reply.
struct Res_OrvikSubInfo {
  RT_DESCRIBED(Res_OrvikSubInfo);
  proto::Map<int32_t, proto::Obj<UserQuest>> changeQuest;
  proto::Map<int32_t, proto::Obj<UserAchievement>> changeAchieve;
  proto::Obj<UserDailyMissionInfo> changeDailyMissionInfo;
  proto::List<proto::Obj<LevelUpInfo>> levelUpInfos;
};

// Delta of a keyed collection. In JSON: {"added": {...}, "updated": {...}, "removed": [...]},
// map keys as decimal text; any of the three may be missing (null).
//
// Each (TKey, TValue) in use is described once, in the .cpp of the group that owns TValue:
//   QM_MODIFIED_INFO(int32_t, UserStackItem)
template <class TKey, class TValue>
struct ModifiedInfo {
  RT_DESCRIBED(ModifiedInfo);
  static constexpr int64_t serialVersionUID = -7379091359761803651LL;
  proto::Map<TKey, proto::Obj<TValue>> added;
  proto::Map<TKey, proto::Obj<TValue>> updated;
  proto::List<TKey> removed;
};

// Describes ModifiedInfo<TKey, TValue> (in a .cpp that includes runtime/base/members.h and the
// header of TValue).
#define QM_MODIFIED_INFO(TKey, TValue)                                                    \
  template <>                                                                             \
  const ::rt::TypeInfo& ModifiedInfo<TKey, TValue>::StaticTypeInfo() {                    \
    using RtSelf_ [[maybe_unused]] = ModifiedInfo<TKey, TValue>;                          \
    static const ::rt::TypeInfo& info = ::rt::members_detail::MakeRecord<RtSelf_, void>(  \
        "ModifiedInfo<" #TKey "," #TValue ">",                                            \
        {RT_FIELD(added), RT_FIELD(updated), RT_FIELD(removed)});                         \
    return info;                                                                          \
  }
