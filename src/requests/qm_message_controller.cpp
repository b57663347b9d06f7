/*
 * Shows and closes a message panel and sends its links to the web gate or the in-game link parser.
 * Each Show starts a new numbered showing, and a Close with DestroyAfterClose set hands that
 * number to a delayed routine, which destroys the panel only if the number still matches.
 */
#include "requests/qm_message_controller.h"

#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_open_url_gate.h"
#include "requests/qm_deep_link_url.h"
#include "requests/qm_request.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"

RT_ROOT_RECORD(MessageController, RT_FIELD(DestroyAfterClose))
RT_COMPONENT(MessageController)

namespace {

// Runs on a host that stays active while the panel is hidden.
rt::Routine DestroyLater(rt::Ref<MessageController> panel, uint64_t closedShowing) {
  rt::WaitForSeconds wait{MessageController::kDestroyDelaySeconds};
  co_await wait;
  // The panel may have been destroyed by other means during the wait.
  if (!panel) co_return;
  if (panel->ShowingAtClose() != closedShowing) co_return;  // shown again meanwhile
  rt::Object::Destroy(panel->GetGameObject());
}

}  // namespace

void MessageController::Show() {
  rt::GameObject* go = GetGameObject();
  if (!go) return;
  // If showing 1 is closed and Show runs within the delay, the count becomes 2 and the routine
  // holding 1 gives up.
  ++showCount_;
  go->SetActive(true);
  // Last among its siblings, so it is drawn above them.
  if (rt::Transform* parent = GetTransform()->Parent()) {
    GetTransform()->SetParent(nullptr, false);
    GetTransform()->SetParent(parent, false);
  }
}

void MessageController::Close() {
  rt::GameObject* go = GetGameObject();
  if (!go) return;
  go->SetActive(false);
  // Without a host for the routine the panel is hidden but not destroyed.
  if (DestroyAfterClose)
    if (rt::Component* host = QmRequest::DirectHost())
      host->StartRoutine(DestroyLater(rt::Ref<MessageController>(this), showCount_));
}

bool MessageController::tolink(const std::string& url) {
  // The prefix test covers both http and https addresses.
  if (url.size() >= 4 && url.compare(0, 4, "http") == 0) return QmOpenUrlGate::Open(url);
  return QmDeepLinkUrl::DovrelDeppLinkUrl(url);
}
