#pragma once
// The current Android activity, as the opaque handle that native calls take. The desktop has
// one main activity (handle 1); a handle of 0 is none. Safe from any thread.

#include <cstdint>

namespace rt::sdk {

struct Activity {
  uint64_t handle = 0;
  bool IsNone() const { return handle == 0; }
  friend bool operator==(const Activity&, const Activity&) = default;
};

class CurrentActivity {
 public:
  static constexpr uint64_t kMainActivity = 1;

  static Activity Get();
  // Tests: another activity, or none.
  static void Set(Activity activity);
  static void Reset();  // back to the main activity
};

}  // namespace rt::sdk
