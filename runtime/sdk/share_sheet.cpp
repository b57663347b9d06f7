/*
 * Appends each share request to one process-wide list behind a mutex, and hands the list out as a
 * copy, so a caller can read it without the lock while other threads go on adding.
 */
#include "runtime/sdk/share_sheet.h"

#include <mutex>

#include "runtime/base/global_reset.h"

namespace rt::sdk {
namespace {

struct ShareState {
  std::mutex lock;
  std::vector<ShareRequest> opened;
};

ShareState& Shares() {
  static ShareState state;
  return state;
}

}  // namespace

void ShareSheet::Open(ShareRequest request) {
  std::lock_guard<std::mutex> guard(Shares().lock);
  Shares().opened.push_back(std::move(request));
}

std::vector<ShareRequest> ShareSheet::Opened() {
  std::lock_guard<std::mutex> guard(Shares().lock);
  return Shares().opened;
}

void ShareSheet::Reset() {
  std::lock_guard<std::mutex> guard(Shares().lock);
  Shares().opened.clear();
}
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "ShareSheet::Reset", &ShareSheet::Reset)

}  // namespace rt::sdk
