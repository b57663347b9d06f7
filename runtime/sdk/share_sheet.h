#pragma once
// The device's native share sheet: a request with attached files, a subject, a title and a
// text, then opened. On the desktop nothing opens; each opened request is recorded as it was
// made. Thread-safe.

#include <string>
#include <vector>

namespace rt::sdk {

struct ShareRequest {
  std::vector<std::string> files;
  std::string subject;
  std::string title;
  std::string text;
};

class ShareSheet {
 public:
  static void Open(ShareRequest request);

  // ---- Tests ----
  static std::vector<ShareRequest> Opened();
  static void Reset();
};

}  // namespace rt::sdk
