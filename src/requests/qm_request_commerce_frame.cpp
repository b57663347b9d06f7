#include "requests/qm_request_commerce_frame.h"

#include "requests/qm_request_shop.h"

void CommerceBox(int32_t messageId, std::vector<std::string> inserts, QmMsgBoxCallback callback) {
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, messageId, std::move(callback), std::move(inserts));
}

rt::Seam<QmTutorialItemBuy>& TutorialItemBuySeam() {
  static rt::Seam<QmTutorialItemBuy> seam("TutorialItemBuy", "");
  return seam;
}
RT_SEAM_AT_START(TutorialItemBuySeam);
