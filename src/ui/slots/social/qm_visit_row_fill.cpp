/*
 * Shared helpers for player rows: one finds a photo loader and remembers it for the caller, the
 * other queues a profile request.
 */
#include "ui/slots/social/qm_visit_row_fill.h"

#include "requests/qm_request_profile.h"
#include "runtime/engine/game_object.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"

namespace QmVisitRowFill {

QmUIUrlImageLoader* Photo(rt::Ref<QmUIUrlImageLoader>& ref, rt::GameObject* row, const char* name) {
  // Once ref is filled, later calls skip the child search.
  if (!ref)
    if (rt::GameObject* o = row->FindChild(name)) ref = QmSlotPhoto::EnsureLoader(o);
  return ref.Get();
}

void OpenProfile(const std::string& playerId, const std::string& nickname) {
  if (playerId.empty()) return;
  QmRequestProfile::Queue("_GetUserProfile", QmRequestProfile::_GetUserProfile(playerId, nickname));
}

}  // namespace QmVisitRowFill
