#include "runtime/sdk/activity.h"

#include <atomic>

namespace rt::sdk {
namespace {

std::atomic<uint64_t> current{CurrentActivity::kMainActivity};

}  // namespace

Activity CurrentActivity::Get() { return Activity{current.load()}; }
void CurrentActivity::Set(Activity activity) { current.store(activity.handle); }
void CurrentActivity::Reset() { current.store(kMainActivity); }

}  // namespace rt::sdk
