#pragma once
// What every social request routine shares beyond the request anatomy of qm_request.h: the one
// state object of the social routines (reset with the session at the game-server connect), the
// test for the connection-loss codes that some handlers swallow, the one send step and the box
// helper. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "context/commerce/qm_trade_ports.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/messages/protocol_types.h"
#include "network/qm_network.h"
#include "requests/qm_connection_loss.h"
#include "requests/qm_request_local_commands.h"
#include "runtime/engine/routine.h"

// The statics of the social routines, kept in one place so one reset clears all of them.
struct QmSocialRequestState {
  // The space of the latest chat request that named one. Replies are routed by the space their
  // own request carried; this stays for readers that ask for the latest space.
  FieldType m_FieldType = FieldType::None;
  // The text of the latest live friend search (the empty-result box names it).
  std::string CurrentSearchText;
  // The openGuestBook flag of the latest visit (its loading reads it).
  bool VisitOpenGuestBook = false;
  // The running relation edit: the other player, the edit bits, the caller's nickname.
  std::string CurrentPlayerId;
  int32_t CurrentEditState = 1;  // eEditState::None
  std::optional<std::string> CurrentPlayerNickname;

  // The guild of the latest join request sent.
  std::optional<std::string> requestGuildId;

  void Reset() { *this = QmSocialRequestState{}; }
};

// The one instance; QmRequest::InitValue resets it at the game-server connect.
QmSocialRequestState& SocialRequestState();

// The records of a reply's list that are there (a null list or element is skipped), in order.
template <class T>
std::vector<std::shared_ptr<T>> PresentRecords(const proto::List<proto::Obj<T>>& list) {
  std::vector<std::shared_ptr<T>> out;
  if (list)
    for (const auto& item : *list)
      if (item) out.push_back(item);
  return out;
}

// A box by its message-table key with its inserts.
void SocialBox(int32_t messageId, std::vector<std::string> inserts = {}, QmMsgBoxCallback callback = {});

// The one send of a social routine: on the live path, the message goes through RequestOrvik
// with the standard options and the handler gets the pass-through value (the space a chat
// request was made for, the slot a photo goes to); on the local path its older command goes to
// the local sender (qm_request_local_commands.h) and the live handler does not run; otherwise
// nothing is sent and the returned handle is already done. A routine whose live request lacks
// what its older command carries passes that command as localCommand.
template <class TRes, class TArgs>
rt::RoutineHandle SendSocial(std::shared_ptr<Req_Orvik> message, QmOrvikEvent<TRes, TArgs> handler,
                             TArgs args, std::shared_ptr<Req_Base> localCommand = nullptr) {
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) {
    if (localCommand) return QmSendLocalCommand(std::move(localCommand));
    return message ? QmSendLocalCommand(*message) : rt::RoutineHandle{};
  }
  QmNetwork* network = QmNetwork::Get();
  if (!network) return {};
  return network->RequestOrvik<TRes, TArgs>(std::move(message), std::move(handler), std::move(args),
                                            QmRequestOptions{});
}

template <class TRes>
rt::RoutineHandle SendSocial(std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&),
                             std::shared_ptr<Req_Base> localCommand = nullptr) {
  QmOrvikEvent<TRes, EventArgs> event = [handler](Ref_CmdResult code, TRes& res, const EventArgs&,
                                                  const Res_OrvikSubInfo*) { return handler(code, res); };
  return SendSocial<TRes, EventArgs>(std::move(message), std::move(event), EventArgs{}, std::move(localCommand));
}

// A queued social routine's send: the CheckOnce key at once, `delaySeconds` of wait, then the
// send; the key goes with the reply.
template <class TRes>
rt::Routine SendSocialAfter(float delaySeconds, std::shared_ptr<Req_Orvik> message,
                            eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::WaitForSeconds delay{delaySeconds};
  co_await delay;
  rt::RoutineHandle sent = SendSocial<TRes>(std::move(message), handler);
  co_await sent;
}
