#include "runtime/base/zeroed_pages.h"

#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#include <unistd.h>

#include <vector>
#endif

namespace rt {

ZeroedPages::ZeroedPages(std::size_t size) : size_(size) {
  if (size == 0) return;
#if defined(__unix__) || defined(__APPLE__)
  // Mapped directly: the heap's calloc may hand out a reused (and so cleared, touched) block.
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p != MAP_FAILED) {
#if defined(__linux__)
    madvise(p, size, MADV_NOHUGEPAGE);  // a large page would commit 2 MB at one write
#endif
    data_ = static_cast<uint8_t*>(p);
    mapped_ = true;
    return;
  }
#endif
  data_ = static_cast<uint8_t*>(std::calloc(size, 1));
  if (!data_) throw std::bad_alloc();
}

std::size_t ZeroedPages::ResidentBytes() const {
#if defined(__unix__) || defined(__APPLE__)
  if (mapped_) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> in((size_ + page - 1) / page);
#if defined(__APPLE__)
    using Vec = char;
#else
    using Vec = unsigned char;
#endif
    if (mincore(data_, size_, reinterpret_cast<Vec*>(in.data())) == 0) {
      std::size_t pages = 0;
      for (unsigned char v : in) pages += v & 1;
      return pages * page;
    }
  }
#endif
  return size_;
}

void ZeroedPages::Clear() {
  if (!data_) return;
#if defined(__linux__)
  // A private anonymous mapping reads zero pages again after this, holding no memory.
  if (mapped_ && madvise(data_, size_, MADV_DONTNEED) == 0) return;
#endif
  std::memset(data_, 0, size_);
}

ZeroedPages::~ZeroedPages() {
  if (!data_) return;
#if defined(__unix__) || defined(__APPLE__)
  if (mapped_) {
    munmap(data_, size_);
    return;
  }
#endif
  std::free(data_);
}

}  // namespace rt
