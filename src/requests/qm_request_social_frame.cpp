/*
 * Defines the social routines' shared state, its reset and their message-box helper.
 */
#include "requests/qm_request_social_frame.h"

#include "assets/qm_reset_stage.h"
#include "runtime/base/global_reset.h"

QmSocialRequestState& SocialRequestState() {
  // Built on the first call, so the reset below works even before any routine has used it.
  static QmSocialRequestState state;
  return state;
}

void SocialBox(int32_t messageId, std::vector<std::string> inserts, QmMsgBoxCallback callback) {
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, messageId, std::move(callback), std::move(inserts));
}

namespace {
void ResetSocialRequestState() { SocialRequestState().Reset(); }
}  // namespace
RT_GLOBAL_RESET(kQmResetStageRequests, "SocialRequestState", &ResetSocialRequestState)
