#include "runtime/base/global_reset.h"

#include "runtime/base/seam.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace rt {

namespace {

struct Entry {
  int stage;
  const char* name;
  GlobalResetFn reset;
};

// Registration happens in static initialisers of any file: made on first use.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

// The walk's order: stage descending, registration order within a stage.
std::vector<Entry> Ordered() {
  std::vector<Entry> ordered = Entries();
  std::stable_sort(ordered.begin(), ordered.end(), [](const Entry& a, const Entry& b) { return a.stage > b.stage; });
  return ordered;
}

}  // namespace

void RegisterGlobalReset(int stage, const char* name, GlobalResetFn reset) {
  if (!reset) return;
  for (const Entry& e : Entries())
    if (std::string_view(e.name) == name) return;
  Entries().push_back({stage, name, reset});
}

void ResetGlobalState() {
  for (const Entry& e : Ordered()) e.reset();
  // Seams last: a reset above may still reach through one while it runs.
  ResetSeams();
}

std::vector<std::string> GlobalResetNames() {
  std::vector<std::string> names;
  for (const Entry& e : Ordered()) names.push_back(std::to_string(e.stage) + " " + e.name);
  return names;
}

}  // namespace rt
