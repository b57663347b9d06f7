#include "social/qm_chat_gap.h"

#include <algorithm>

std::vector<std::pair<int64_t, int64_t>> QmChatGapPages(int64_t lastId, int64_t newId, int64_t cap) {
  std::vector<std::pair<int64_t, int64_t>> pages;
  if (newId <= lastId || cap < 1) return pages;
  // newId > lastId: the distance fits an unsigned 64-bit value, and the missing count is one less.
  const uint64_t missing = static_cast<uint64_t>(newId) - static_cast<uint64_t>(lastId) - 1;
  const uint64_t asked = std::min({missing, static_cast<uint64_t>(cap), static_cast<uint64_t>(kQmChatGapMaxIds)});
  if (asked == 0) return pages;
  const int64_t last = newId - 1;  // newId > lastId >= INT64_MIN: no underflow
  // last - (asked - 1) >= lastId + 1: inside the range, computed without leaving it.
  int64_t begin = static_cast<int64_t>(static_cast<uint64_t>(last) - (asked - 1));
  pages.reserve(static_cast<size_t>((asked + kQmChatGapPage - 1) / kQmChatGapPage));
  for (;;) {
    const uint64_t left = static_cast<uint64_t>(last) - static_cast<uint64_t>(begin);
    const int64_t end = left < static_cast<uint64_t>(kQmChatGapPage)
                            ? last
                            : static_cast<int64_t>(static_cast<uint64_t>(begin) + (kQmChatGapPage - 1));
    pages.emplace_back(begin, end);
    if (end == last) break;
    begin = end + 1;
  }
  return pages;
}
