#pragma once
// Stand-in for the two receivers of crash reports: the back-end SDK's crash-report log (one line
// of text per call) and the game flow's local exception log. Nothing leaves the process; the
// latest entries are kept, bounded, so developers and tests can read them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct QmCrashReport {
  std::string name;
  std::string reason;
  std::string requestType;
  bool operator==(const QmCrashReport&) const = default;
};

class QmCrashLog {
 public:
  static constexpr size_t kCapacity = 256;

  static void WriteLine(std::string_view line);
  static void SaveException(std::string_view name, std::string_view reason,
                            std::string_view requestType);

  // Oldest first; at most kCapacity of each.
  static std::vector<std::string> Lines();
  static std::vector<QmCrashReport> Reports();
  static void Clear();
};
