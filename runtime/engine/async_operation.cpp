/*
 * Finishes an operation once, setting its state before listeners are told.
 */
#include "runtime/engine/async_operation.h"

namespace rt {

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  progress_ = 1;
  completed_.Raise(*this);
}

}  // namespace rt
