#pragma once
// A large block of zero bytes that takes memory only where it is written: the system maps it
// zeroed and commits each page at its first write, so a block sized for the worst case (a glyph
// page, a picture's canvas) costs what is used of it. Not copyable; freed with the owner.

#include <cstddef>
#include <cstdint>

namespace rt {

class ZeroedPages {
 public:
  explicit ZeroedPages(std::size_t size);
  ~ZeroedPages();
  ZeroedPages(const ZeroedPages&) = delete;
  ZeroedPages& operator=(const ZeroedPages&) = delete;

  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  // Every byte reads zero again, and the pages written so far give their memory back.
  void Clear();
  // The bytes of the block in memory now: its pages written or read (whole pages); the size
  // where that cannot be asked.
  std::size_t ResidentBytes() const;

 private:
  uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;
};

}  // namespace rt
