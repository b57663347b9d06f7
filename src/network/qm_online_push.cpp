/*
 * Turns an incoming push body into a call to the action installed for its kind. Other code
 * installs actions with SetKindAction; RecvBody then reads the id, looks up its table row and
 * calls the action with the raw pushData. The action can map that value to a record through
 * GetPushData, which relies on Fill. A push that arrives before its action is installed is
 * dropped, not queued.
 */
#include "network/qm_online_push.h"

#include <exception>
#include <map>

#include "foundation/util/qm_util_crash.h"
#include "gamedata/tables/push_data.h"
#include "network/json/qm_net_function.h"
#include "network/messages/social_records.h"
#include "network/qm_game_server_message.h"
#include "network/qm_network.h"
#include "platform/ov_json.h"
#include "platform/ov_session.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

using Quenmar::GameData::DBC_PushData;
using Quenmar::GameData::Ref_PushData;
using Quenmar::Network::QmNetFunction;

RT_ROOT_RECORD(QmOnlinePush_FoodPush, RT_FIELD(userFieldObjectId), RT_FIELD(eaterId),
               RT_FIELD(eaterNickname), RT_FIELD(eaterProfileUrl), RT_FIELD(remainedCount))
RT_ROOT_RECORD(QmOnlinePush_Market, RT_FIELD(saleId), RT_FIELD(buyerId), RT_FIELD(buyerNickname),
               RT_FIELD(buyerProfileUrl))
RT_ROOT_RECORD(QmOnlinePush_Post, RT_FIELD(mailboxSendingType))
RT_ROOT_RECORD(QmOnlinePush_Guestbook, RT_FIELD(nickname), RT_FIELD(guestBook))
RT_ROOT_RECORD(QmOnlinePush_Request, RT_FIELD(requestid))
RT_ROOT_RECORD(QmOnlinePush_Blocked, RT_FIELD(byPlayerId))
RT_RECORD(QmOnlinePush_UnBlocked, QmOnlinePush_Blocked)
RT_RECORD(QmOnlinePush_Follow, QmOnlinePush_Blocked)
RT_RECORD(QmOnlinePush_UnFollow, QmOnlinePush_Blocked)
RT_ROOT_RECORD(QmOnlinePush_Guild, RT_FIELD(guildName))

namespace {

std::map<int32_t, QmOnlinePush::KindAction>& Actions() {
  // Built on first use, so an action can be installed even during static initialisation elsewhere.
  static std::map<int32_t, QmOnlinePush::KindAction> actions;
  return actions;
}

// Accepts the id as a 32-bit number, a 64-bit number within that range, or text, and gives -1 for
// the rest. The text 42 gives 42; 42x stops after two of three characters and gives -1, as does
// text that makes stoi throw.
int32_t PushId(const OVValue& value) {
  if (const int32_t* narrow = value.AsInt32()) return *narrow;
  if (const int64_t* wide = value.AsInt64()) {
    if (*wide >= INT32_MIN && *wide <= INT32_MAX) return static_cast<int32_t>(*wide);
    return -1;
  }
  if (const std::string* text = value.AsString()) {
    try {
      size_t used = 0;
      int32_t parsed = std::stoi(*text, &used);
      return used == text->size() ? parsed : -1;
    } catch (const std::exception&) {
      return -1;
    }
  }
  return -1;
}

}  // namespace

bool QmOnlinePush::Fill(const OVDictionary& dictionary, void* out, const rt::TypeInfo& type) {
  std::string why;
  if (QmNetFunction::ToObject(rt::TypedRef{out, &type}, dictionary, &why)) return true;
  rt::Debug::LogError("QmOnlinePush: a push that does not map is dropped: " + why);
  return false;
}

void QmOnlinePush::SetKindAction(int32_t kind, KindAction action) {
  Actions()[kind] = std::move(action);
}

void QmOnlinePush::ResetForTests() { Actions().clear(); }
RT_GLOBAL_RESET(kQmResetStageNetwork, "QmOnlinePush::ResetForTests", &QmOnlinePush::ResetForTests)

void QmOnlinePush::RecvBody(const std::string&, const OVDictionaryPtr& body) {
  if (!body) return;
  const OVValue* idValue = body->Find("pushDataId");
  if (!idValue) return;
  const int32_t id = PushId(*idValue);
  const std::string name =
      rt::Format("OnlinePush [{0}]", {rt::EnumToString(static_cast<Ref_PushData>(id))});
  QmNetwork::ClearPacketDebug(name);
  const DBC_PushData* row = DBC_PushData::GetData(id, true);
  if (!row) return;
  const OVValue* found = body->Find("pushData");
  // Absent data becomes a default value and the action still runs, so actions must cope with it.
  const OVValue pushData = found ? *found : OVValue();
  if (QmNetwork::UsePacketDebug())
    QmNetwork::AddResPacketDebug(name, OVJson::Write(pushData).value_or("null"));
  auto action = Actions().find(id);
  // An empty function installed for a kind counts as no action; calling it would throw.
  if (action == Actions().end() || !action->second) return;
  try {
    // A std::exception from an action is reported below and does not reach the session that
    // delivered the push.
    action->second(pushData, *row);
  } catch (const std::exception& e) {
    QmUtil::Fabric_Exception("QmOnlinePush.RecvBody",
                             rt::Format("exception={0}, pushID = {1}", {e.what(), id}), 2);
  }
}

void QmRegisterPushListeners() {
  OVSession::RegisterOnlinePushListener("QmOnlinePush", &QmOnlinePush::RecvBody);
  OVSession::RegisterOnlinePushListener(
      "QmGameServerMessage", [](const std::string& uri, OVDictionaryPtr body) {
        // Get is called for each message rather than captured once; if it gives null, the message
        // is ignored.
        if (QmGameServerMessage* messages = QmGameServerMessage::Get())
          messages->RecvBody(uri, body);
      });
}
