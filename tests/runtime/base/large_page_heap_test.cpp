#include "runtime/base/large_page_heap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The "VmFlags" line of the mapping that holds `address`, from the process's own map.
std::string VmFlagsAt(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream maps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(maps, line)) {
    std::uintptr_t lo = 0, hi = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> lo >> dash >> hi && dash == '-') {
      inside = lo <= at && at < hi;
      continue;
    }
    if (inside && line.rfind("VmFlags:", 0) == 0) return line;
  }
  return {};
}

TEST(LargePageHeapTest, SmallBlocksMadeAfterwardsLieInTheAdvisedHeap) {
  const std::size_t advised = rt::UseLargePagesForTheHeap();
#if defined(__linux__) && defined(__GLIBC__)
  if (advised == 0) GTEST_SKIP() << "this system gives the heap no large pages";
  EXPECT_GE(advised, std::size_t{64} << 20);
  // The step taken is advised whole, up to the heap's end.
  const auto* heapEnd = static_cast<const char*>(sbrk(0));
  const std::string endFlags = VmFlagsAt(heapEnd - 1);
  EXPECT_NE(endFlags.find(" hg"), std::string::npos) << endFlags;
  // Field-sized blocks made now come from it once the heap's earlier free blocks are used up
  // (a few megabytes of them at most in a test program), and are usable.
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 40000; ++i) {
    blocks.emplace_back(new char[200]);
    blocks.back()[199] = static_cast<char>(i);
  }
  const std::string flags = VmFlagsAt(blocks.back().get());
  ASSERT_FALSE(flags.empty());
  EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
  EXPECT_EQ(blocks[39999][199], static_cast<char>(39999));
#else
  EXPECT_EQ(advised, 0u);
#endif
  // Only the first call acts.
  EXPECT_EQ(rt::UseLargePagesForTheHeap(), 0u);
}

}  // namespace
