#pragma once
// Whether something the client started still waits for another thread, for the fixtures that
// move game time only while nothing does: a reply then lands at the same game time however long
// a loaded machine takes to deliver it, and no game-time watchdog can overtake it.

#include "platform/ov_core.h"
#include "platform/ov_session_connection.h"
#include "platform/ov_session_keeper.h"
#include "platform/ov_www.h"
#include "runtime/engine/main_thread_dispatcher.h"
#include "runtime/engine/web_socket_client.h"

namespace testing_support {

// A session request waits for its reply, a ping for its pong, the session keeper for a check or
// a connect, an HTTP exchange for its end, or their results for the main thread.
inline bool WireBusy() {
  if (rt::WebSocketClient::PingsInFlight() > 0 || OVWWW::ExchangesInFlight() > 0 ||
      rt::MainThreadDispatcher::Main().PendingCount() > 0)
    return true;
  if (!OVCore::HasInstance()) return false;
  OVCore& core = OVCore::instance();
  const OVSessionConnection* session = core.sessionConnection();
  const OVSessionKeeper* keeper = core.sessionKeeper();
  return (session && session->PendingCount() > 0) || (keeper && keeper->IsBusy()) ||
         core.asyncManager().PendingCount() > 0;
}

}  // namespace testing_support
