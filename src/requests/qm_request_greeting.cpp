/*
 * Loads the NPC affinity values and fetches, randomises or edits the player's profile greetings.
 * Each request is sent under a packet-wait hold, and a static handler applies its reply to the
 * signed-in user's context. The greeting routines share one CDProfileGreeting, whose
 * m_bNeedReqGreetring flag decides whether the stored texts are shown directly or requested first.
 * Handlers look that context up again when the reply arrives, and they store data before they open
 * a window. A failed code changes nothing in them and goes on as NextExecute.
 */
#include "requests/qm_request_greeting.h"

#include <memory>
#include <string>
#include <utility>

#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/social/cd_profile_greeting.h"
#include "context/user/cd_user.h"
#include "network/messages/account_messages.h"
#include "network/messages/social_records.h"
#include "requests/qm_request_social_frame.h"

namespace {

CDUser* User() { return ClientData::MyUser(); }

// Gives a borrowed pointer that the user object owns, or null when there is no user or no greeting
// data. Look it up again after an await instead of keeping it, since the user may have changed by
// then.
CDProfileGreeting* Greeting() {
  CDUser* user = User();
  return user ? user->Greeting.get() : nullptr;
}

std::string PlayerId() { return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string(); }

void ShowGreetingWindow() { QmUiServices::ShowWindow(eQmWindowType::Profile_Greeting); }

// Builds one greeting row: a kind and its three texts. The texts come by value and are moved into
// the row.
proto::Obj<UserGreeting> Set(int32_t type, proto::String one, proto::String two, proto::String three) {
  auto entry = std::make_shared<UserGreeting>();
  entry->typeValue = type;
  entry->greeting1 = std::move(one);
  entry->greeting2 = std::move(two);
  entry->greeting3 = std::move(three);
  return entry;
}

// Being a coroutine, it keeps the hold in its own frame until the reply has been handled. A plain
// function returning the send routine would release the hold at once.
template <class TRes>
rt::Routine Send(eQmLock key, std::shared_ptr<Req_Orvik> message, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(key);
  rt::RoutineHandle sent = SendSocial<TRes>(std::move(message), handler);
  co_await sent;
}

}  // namespace

rt::Seam<QmGuideBookRefresh>& GuideBookRefreshSeam() {
  // A function-local static is built on the first call, so other static initialisers can use the
  // seam regardless of their order.
  static rt::Seam<QmGuideBookRefresh> seam("QmGuideBookRefresh", "windows",
                                           [] { return std::make_shared<QmGuideBookRefresh>([] {}); });
  return seam;
}
RT_SEAM_AT_START(GuideBookRefreshSeam);

rt::Routine QmRequestGreeting::_GetNPCGFinfo() {
  return Send<GetGFInfosRes>(eQmLock::CheckOnce, std::make_shared<GetGFInfosReq>(), &OnResGetNPCGFinfo_Orvik);
}

// The random texts are written into the context first, because the request below is filled by
// reading them back. With no greeting context it ends without a request or a window.
rt::Routine QmRequestGreeting::_Greeting_SetRandomMessage() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Greeting);
  CDProfileGreeting* greeting = Greeting();
  if (!greeting) co_return;
  greeting->SetRandomMessage();
  // This branch calls the reply handler directly with a success code and a blank reply, so the
  // flags and the window follow the same path as a real answer.
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) {
    // Off the live path the random texts stand as set at once.
    SetGreetingsRes none;
    Res_Greeting_SetRandomMessage(Ref_CmdResult::SUCCESS, none);
    co_return;
  }
  auto req = std::make_shared<SetGreetingsReq>();
  req->playerId = PlayerId();
  // The list is optional and has to be created before rows can be appended. Two rows follow,
  // hearts and then foods, with three texts each, so all six go in one request.
  req->greetings.emplace();
  req->greetings->push_back(Set(CDProfileGreeting::FSGETHEART, greeting->HeartMessage01(), greeting->HeartMessage02(),
                                greeting->HeartMessage03()));
  req->greetings->push_back(Set(CDProfileGreeting::FSEATFOOD, greeting->FoodMessage01(), greeting->FoodMessage02(),
                                greeting->FoodMessage03()));
  rt::RoutineHandle sent = SendSocial<SetGreetingsRes>(req, &Res_Greeting_SetRandomMessage);
  co_await sent;
}

// The early exit comes before the hold is raised, so showing stored texts causes no packet wait. A
// missing context does not take that exit: the server is asked and the window opens on success.
rt::Routine QmRequestGreeting::_Greeting_GetMessage() {
  // Fetched or set once in this login: the window shows what the context holds.
  if (CDProfileGreeting* greeting = Greeting(); greeting && !greeting->m_bNeedReqGreetring) {
    ShowGreetingWindow();
    co_return;
  }
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Greeting);
  auto req = std::make_shared<GetGreetingsReq>();
  req->playerId = PlayerId();
  rt::RoutineHandle sent = SendSocial<GetGreetingsRes>(req, &Res_Greeting_GetMessage);
  co_await sent;
}

rt::Routine QmRequestGreeting::_Greeting_SetMessage(int32_t type, int32_t index, std::string message) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Greeting);
  auto req = std::make_shared<SetGreetingReq>();
  req->playerId = PlayerId();
  req->greetingType = type;
  req->index = index;
  // This has to stay a copy, because message is moved into the Edit further down.
  req->greeting = message;
  struct Edit {
    int32_t type;
    int32_t index;
    std::string message;
  };
  // The handler takes nothing from the reply but its code, so the type, index and text travel with
  // the request. Each answer is thereby matched to the edit it was sent for.
  QmOrvikEvent<SetGreetingRes, Edit> event = [](Ref_CmdResult code, SetGreetingRes&, const Edit& edit,
                                                const Res_OrvikSubInfo*) {
    return Res_Greeting_SetMessage(code, edit.type, edit.index, edit.message);
  };
  rt::RoutineHandle sent = SendSocial<SetGreetingRes, Edit>(req, std::move(event), Edit{type, index, std::move(message)});
  co_await sent;
}

// The guide book refresh runs after the values are stored, so that it rebuilds from the new ones.
// It also runs when there was no user to store them in.
eCommonResponse QmRequestGreeting::OnResGetNPCGFinfo_Orvik(Ref_CmdResult code, GetGFInfosRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDUser* user = User(); user && user->GFInfo) user->GFInfo->SetByOrvik(res.npcGoodFeelExps);
  GuideBookRefreshSeam().Get()();
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestGreeting::Res_Greeting_SetRandomMessage(Ref_CmdResult code, SetGreetingsRes&) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDProfileGreeting* greeting = Greeting()) {
    // Clearing the request flag lets the next _Greeting_GetMessage open the window straight from
    // the context. Both flags are set before the window is shown.
    greeting->m_bGreetingSetting = true;
    greeting->m_bNeedReqGreetring = false;
  }
  ShowGreetingWindow();
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestGreeting::Res_Greeting_GetMessage(Ref_CmdResult code, GetGreetingsRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDProfileGreeting* greeting = Greeting()) greeting->SetGreetingMessage(&res);
  ShowGreetingWindow();
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestGreeting::Res_Greeting_SetMessage(Ref_CmdResult code, int32_t type, int32_t index,
                                                           const std::string& message) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  IQmUiPresenter& ui = QmUiServices::Presenter();
  // A missing popup still counts as handled, since the server accepted the edit. In that case the
  // handler leaves before touching the context.
  if (!ui.IsHaveWindow(eQmWindowType::Profile_Message)) return eCommonResponse::PassThrough;
  // The wire counts the lines from 1, the context from 0.
  if (CDProfileGreeting* greeting = Greeting()) greeting->SetGreetingMessage(type, message, index - 1);
  if (rt::Component* popup = ui.GetWindow(eQmWindowType::Profile_Message)) ui.CloseWindow(popup);
  return eCommonResponse::PassThrough;
}
