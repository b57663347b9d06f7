#include "runtime/base/large_page_heap.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <vector>
#endif

namespace rt {

#if defined(__linux__) && defined(__GLIBC__)
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Address space the heap takes each time it grows; memory only once touched. A home's field,
// records and windows stay well inside the first step.
constexpr std::size_t kGrowStep = std::size_t{256} << 20;

std::uintptr_t HeapEnd() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

}  // namespace

std::size_t UseLargePagesForTheHeap() {
  static std::atomic<bool> done{false};
  if (done.exchange(true)) return 0;
  // Grow in large steps and keep what was taken: a top handed back and taken again would come
  // back on ordinary pages.
  mallopt(M_TOP_PAD, static_cast<int>(kGrowStep));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kGrowStep));
  // Blocks under the mapping threshold come from the heap: ask until it has taken its step.
  const std::uintptr_t start = HeapEnd();
  std::vector<void*> blocks;
  blocks.reserve(64);
  while (HeapEnd() == start && blocks.size() < 64) blocks.push_back(malloc(64 * 1024));
  for (void* block : blocks) free(block);
  const std::uintptr_t from = (start + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t end = HeapEnd();
  if (end <= from) return 0;
  if (madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE) != 0) return 0;
  return end - from;
}
#else
std::size_t UseLargePagesForTheHeap() { return 0; }
#endif

}  // namespace rt
