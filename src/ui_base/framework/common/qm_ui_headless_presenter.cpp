/*
 * Applies packet-wait and input-lock changes to both the base presenter and the window framework,
 * and makes OkYes the standing answer to boxes.
 */
#include "ui_base/framework/common/qm_ui_headless_presenter.h"

QmUIHeadlessPresenter::QmUIHeadlessPresenter() { SetStandingAnswer(QmMsgBoxAnswer::OkYes); }

void QmUIHeadlessPresenter::SetPacketWaitShown(bool shown) {
  QmHeadlessUiPresenter::SetPacketWaitShown(shown);
  framework_.SetPacketWaitShown(shown);
}

void QmUIHeadlessPresenter::SetInputLocked(bool locked) {
  QmHeadlessUiPresenter::SetInputLocked(locked);
  framework_.SetInputLocked(locked);
}
