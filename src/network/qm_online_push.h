#pragma once
// The platform's online notifications: a push body with "pushDataId" (a kind of the PushData
// table) and "pushData" (the kind's record). The kind's row is looked up, the record logged to
// the packet log, and the kind's action run. The actions change the player state and the windows
// above the network core, so those layers install them by kind; this class only routes, maps
// the records and contains failures. Logs carry the kind and size, never the record.

#include <functional>
#include <memory>
#include <string>

#include "network/messages/catalogue_pattern.h"
#include "platform/ov_value.h"

struct GuestBook;

namespace Quenmar::GameData {
class DBC_PushData;
}

struct QmOnlinePush_FoodPush {
  QM_RECORD(QmOnlinePush_FoodPush);
  int64_t userFieldObjectId = 0;
  proto::String eaterId;
  proto::String eaterNickname;
  proto::String eaterProfileUrl;
  int32_t remainedCount = 0;
};
struct QmOnlinePush_Market {
  QM_RECORD(QmOnlinePush_Market);
  proto::String saleId;
  proto::String buyerId;
  proto::String buyerNickname;
  proto::String buyerProfileUrl;
};
struct QmOnlinePush_Post {
  QM_RECORD(QmOnlinePush_Post);
  proto::String mailboxSendingType;
};
struct QmOnlinePush_Guestbook {
  QM_RECORD(QmOnlinePush_Guestbook);
  proto::String nickname;
  proto::Obj<GuestBook> guestBook;
};
struct QmOnlinePush_Request {
  QM_RECORD(QmOnlinePush_Request);
  proto::String requestid;
};
struct QmOnlinePush_Blocked {
  QM_RECORD(QmOnlinePush_Blocked);
  proto::String byPlayerId;
};
struct QmOnlinePush_UnBlocked : QmOnlinePush_Blocked {
  QM_RECORD(QmOnlinePush_UnBlocked);
};
struct QmOnlinePush_Follow : QmOnlinePush_Blocked {
  QM_RECORD(QmOnlinePush_Follow);
};
struct QmOnlinePush_UnFollow : QmOnlinePush_Blocked {
  QM_RECORD(QmOnlinePush_UnFollow);
};
struct QmOnlinePush_Guild {
  QM_RECORD(QmOnlinePush_Guild);
  proto::String guildName;
};

class QmOnlinePush {
 public:
  // What one kind does: the "pushData" value (null when absent) and the kind's table row.
  using KindAction =
      std::function<void(const OVValue& pushData, const Quenmar::GameData::DBC_PushData& row)>;

  // The push listener.
  static void RecvBody(const std::string& key, const OVDictionaryPtr& body);
  static void SetKindAction(int32_t kind, KindAction action);
  static void ResetForTests();

  // The record of a kind from its "pushData": none unless it is a text-keyed dictionary whose
  // members all map (one that does not is logged by its member and dropped, not half applied).
  template <class T>
  static std::shared_ptr<T> GetPushData(const OVValue& pushDataValue);

 private:
  static bool Fill(const OVDictionary& dictionary, void* out, const rt::TypeInfo& type);
};

template <class T>
std::shared_ptr<T> QmOnlinePush::GetPushData(const OVValue& pushDataValue) {
  OVDictionaryPtr dictionary = pushDataValue.AsDictionary();
  if (!dictionary) return nullptr;
  auto record = std::make_shared<T>();
  if (!Fill(*dictionary, record.get(), T::StaticTypeInfo())) return nullptr;
  return record;
}

// Registers the two push listeners on the platform session in their order: the online
// notifications, then the game-server messages. Keyed, so a second call replaces them.
void QmRegisterPushListeners();
