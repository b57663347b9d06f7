#pragma once
// A game-data image of every table, empty but for `extra` (SQL inserts), opened as the default
// database; the tables' caches are cleared first so rows of an earlier benchmark do not linger.

#include <string>

namespace bench_support {

void OpenTables(const std::string& extra);

}  // namespace bench_support
