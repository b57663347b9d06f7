/*
 * Routes a push to the delegate registered under its class name, which maps the body to that class
 * and calls the handler. RecvBody cuts the key down to the name; RecvMessage writes the body as
 * JSON text and runs or keeps it, depending on the execute kind. ParkLoginPushes has to run before
 * the login pushes arrive for them to be kept, and ExecuteParkedLoginPushes runs them later. The
 * kick handler, installed when the instance is created, opens a message box whose OkYes answer
 * quits the application.
 */
#include "network/qm_game_server_message.h"

#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_strings.h"
#include "network/json/json_mapper.h"
#include "network/json/qm_net_function.h"
#include "network/messages/chat_messages.h"
#include "network/messages/push_messages.h"
#include "network/qm_network.h"
#include "platform/ov_json.h"
#include "platform/ov_system.h"
#include "runtime/base/members.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

using Quenmar::Network::QmNetFunction;

namespace {

struct GsmStatics {
  std::unique_ptr<QmGameServerMessage> instance;
};

// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation.
GsmStatics& S() {
  static GsmStatics statics;
  return statics;
}

void OnKickAnswered(QmMsgBox&, QmMsgBoxAnswer answer) {
  if (answer == QmMsgBoxAnswer::OkYes) QmUtil::ApplicationQuit(false, false);
}

void Recv_KickUserGsm(const KickUserGsm& message) {
  using Reason = KickUserGsm::KickReason;
  int32_t text = 0;
  if (message.reason == Reason::duplicatedConnection) {
    // Only another device's login ends this one.
    if (!message.deviceId || message.deviceId->empty()) return;
    if (QmNetwork::Kind != eQmNetworkKind::Orvik) return;
    if (*message.deviceId == OVSystem::deviceId()) return;
    text = 8000;  // Login_Conflict
  } else if (message.reason == Reason::onCsProcessing) {
    text = 8001;  // Login_Cut_CS
  } else {
    // Other reasons end here, with neither the before-kick notice nor a box.
    return;
  }
  if (const QmBeforeKickNotice& before = BeforeKickNoticeSeam().Get()) before();
  QmUiServices::MsgBox(QmMsgBoxSource::FreeBundleString, text, &OnKickAnswered);
}

}  // namespace

// Untyped so that one function serves every message class; out must point to an object of exactly
// the described type, as GSMDelegate::Execute passes it.
bool gsm_detail::MapText(std::string_view json, void* out, const rt::TypeInfo& type) {
  QmNetFunction::InitLitJson();
  if (LitJsonDovrel::JsonMapper::ToObject(rt::TypedRef{out, &type}, json)) return true;
  // Named by its members, never by its body (pushes carry other players' ids and texts).
  rt::Debug::LogError("QmGameServerMessage: a push that does not map is dropped: " +
                      QmNetFunction::WhyNotMapped(type, json));
  return false;
}

void GSMDelegateBase::RecvMessage(const OVDictionaryPtr& value) {
  // A body that cannot be written as JSON goes on as the text "null".
  const std::string json = OVJson::Write(OVValue(value)).value_or("null");
  QmNetwork::ClearPacketDebug(m_GSMName);
  QmNetwork::AddResPacketDebug(m_GSMName, json);
  if (m_ExecuteKind == eGSMExecuteKind::SaveValue) {
    // Parked text is not mapped yet, so a push that does not map is reported only when
    // ExecuteLater runs it.
    m_JsonValue = json;
    return;
  }
  // Pushes carry other players' ids and texts: the crash log gets the class and size only.
  QmUtil::Fabric_Log("GSM " + m_GSMName + " size=" + std::to_string(json.size()));
  Execute(json);
}

bool GSMDelegateBase::ExecuteLater(bool clear, bool kindChange, eGSMExecuteKind nextKind) {
  if (m_ExecuteKind == eGSMExecuteKind::SaveValue && m_JsonValue) {
    // Copied because the member may be reset before Execute reads the text. Resetting first also
    // means a push parked while the handler runs is not wiped.
    std::string json = *m_JsonValue;
    if (clear) m_JsonValue.reset();
    Execute(json);
  }
  // Applies even when nothing was parked, so a class whose push has not come yet still changes
  // over and, with Immediate, runs it on arrival.
  if (kindChange) m_ExecuteKind = nextKind;
  return true;
}

template <class T>
void QmGameServerMessage::RegisterFunc() {
  // The runtime type name is the table key, so it has to equal the last segment of the push key
  // for RecvBody to find the delegate.
  const std::string name = T::StaticTypeInfo().Name();
  m_funcMap.emplace(name, std::make_unique<GSMDelegate<T>>(name));
}

IGSMDelegate* QmGameServerMessage::FindType(const rt::TypeInfo& type) const {
  return Find(type.Name());
}

QmGameServerMessage::QmGameServerMessage() {
  // The table, in its fixed order.
  RegisterFunc<GoodsDiscountRateInfoGsm>();
  RegisterFunc<FriendInfosGsm>();
  RegisterFunc<BlockingIdsGsm>();
  RegisterFunc<BlockerIdsGsm>();
  RegisterFunc<UserRequestResultGsm>();
  RegisterFunc<UserMarketSalesGsm>();
  RegisterFunc<FoodInfosGsm>();
  RegisterFunc<UserAchievementInfoGsm>();
  RegisterFunc<UserTutorialsGsm>();
  RegisterFunc<TimelineInfoGsm>();
  RegisterFunc<GuestBookInfoGsm>();
  RegisterFunc<KickUserGsm>();
  RegisterFunc<AddedUserQuestGsm>();
  RegisterFunc<ChatCsm>();
  RegisterFunc<GuildMemberInfosGsm>();
}

QmGameServerMessage* QmGameServerMessage::Get() {
  if (!S().instance) {
    S().instance.reset(new QmGameServerMessage());
    // Done for each new instance, so the kick handler is back after ResetForTests, while handlers
    // set from outside have to be installed again.
    S().instance->SetHandler<KickUserGsm>(&Recv_KickUserGsm);
  }
  return S().instance.get();
}

bool QmGameServerMessage::IsInstancing() { return S().instance != nullptr; }

// The delegates go with the instance, so pointers from an earlier Get or Find must not be used
// afterwards.
void QmGameServerMessage::ResetForTests() {
  S().instance.reset();
}
RT_GLOBAL_RESET(kQmResetStageNetwork, "QmGameServerMessage::ResetForTests", &QmGameServerMessage::ResetForTests)

rt::Seam<QmBeforeKickNotice>& BeforeKickNoticeSeam() {
  static rt::Seam<QmBeforeKickNotice> seam("QmBeforeKickNotice");
  return seam;
}
RT_SEAM_AT_START(BeforeKickNoticeSeam);

std::string QmGameServerMessage::ClassNameOf(std::string_view key) {
  // For example "game/push.KickUserGsm" gives "KickUserGsm". A key without a separator is kept
  // whole, and one ending in a separator gives an empty name.
  const size_t cut = key.find_last_of("./:");
  return std::string(cut == std::string_view::npos ? key : key.substr(cut + 1));
}

IGSMDelegate* QmGameServerMessage::Find(std::string_view className) const {
  // The map's std::less<> allows this lookup by string_view without building a string.
  auto found = m_funcMap.find(className);
  return found == m_funcMap.end() ? nullptr : found->second.get();
}

void QmGameServerMessage::RecvBody(const std::string& key, const OVDictionaryPtr& body) {
  if (!body || key.empty()) return;
  // A class outside the table is ignored without a log line.
  if (IGSMDelegate* delegate = Find(ClassNameOf(key))) delegate->RecvMessage(body);
}

// KickUserGsm, AddedUserQuestGsm and ChatCsm are in the table but not here, so parking login
// pushes leaves their kind alone.
const std::vector<std::string>& QmGameServerMessage::LoginPushClassNames() {
  static const std::vector<std::string> names = {
      "GoodsDiscountRateInfoGsm", "FriendInfosGsm",         "BlockingIdsGsm",
      "BlockerIdsGsm",            "UserRequestResultGsm",   "UserMarketSalesGsm",
      "FoodInfosGsm",             "UserAchievementInfoGsm", "UserTutorialsGsm",
      "TimelineInfoGsm",          "GuestBookInfoGsm",       "GuildMemberInfosGsm"};
  return names;
}

// Only the kind changes; a text parked earlier stays until a newer push replaces it or
// ExecuteLater clears it.
void QmGameServerMessage::ParkLoginPushes() {
  for (const std::string& name : LoginPushClassNames())
    if (IGSMDelegate* delegate = Find(name)) delegate->SetExecuteKind(eGSMExecuteKind::SaveValue);
}

void QmGameServerMessage::ExecuteParkedLoginPushes() {
  for (const std::string& name : LoginPushClassNames())
    if (IGSMDelegate* delegate = Find(name))
      delegate->ExecuteLater(true, true, eGSMExecuteKind::Immediate);
}

// Looks only at whether a text is parked now, so ask before ExecuteParkedLoginPushes: once the
// texts are cleared, their classes count as missing again.
std::vector<std::string> QmGameServerMessage::MissingLoginPushes() const {
  std::vector<std::string> missing;
  for (const std::string& name : LoginPushClassNames()) {
    if (name == "GuestBookInfoGsm") continue;
    IGSMDelegate* delegate = Find(name);
    if (!delegate || !delegate->IsHaveValue()) missing.push_back(name);
  }
  return missing;
}
