/*
 * Shows a message box of the MessageBox source with the given inserts and callback.
 */
#include "requests/qm_request_commerce_frame.h"


void CommerceBox(int32_t messageId, std::vector<std::string> inserts, QmMsgBoxCallback callback) {
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, messageId, std::move(callback), std::move(inserts));
}
