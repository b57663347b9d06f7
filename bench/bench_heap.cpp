// The benchmarks run on the heap the client runs on: its main puts the heap on large pages first.
#include "runtime/base/large_page_heap.h"

namespace {
[[maybe_unused]] const std::size_t kAdvised = rt::UseLargePagesForTheHeap();
}  // namespace
