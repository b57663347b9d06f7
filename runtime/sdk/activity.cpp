/*
 * Keeps the current activity's handle in one atomic, so a read on one thread never sees half of
 * another's write.
 */
#include "runtime/sdk/activity.h"
#include "runtime/base/global_reset.h"

#include <atomic>

namespace rt::sdk {
namespace {

std::atomic<uint64_t> current{CurrentActivity::kMainActivity};

}  // namespace

Activity CurrentActivity::Get() { return Activity{current.load()}; }
void CurrentActivity::Set(Activity activity) { current.store(activity.handle); }
void CurrentActivity::Reset() { current.store(kMainActivity); }
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "CurrentActivity::Reset", &CurrentActivity::Reset)

}  // namespace rt::sdk
