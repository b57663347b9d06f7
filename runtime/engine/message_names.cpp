#include "runtime/engine/message_names.h"

#include <functional>
#include <set>

namespace rt {

namespace {

// Filled by static initialisers, read by template compiles on the main thread.
std::set<std::string, std::less<>>& Names() {
  static std::set<std::string, std::less<>> names;
  return names;
}

}  // namespace

bool RegisterMessageNames(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) Names().emplace(name);
  return true;
}

bool IsDeclaredMessageName(std::string_view name) { return Names().find(name) != Names().end(); }

std::vector<std::string> DeclaredMessageNames() { return {Names().begin(), Names().end()}; }

}  // namespace rt
