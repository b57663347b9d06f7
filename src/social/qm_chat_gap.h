#pragma once
// The chat ids missing between the last live line a list showed and a newly pushed one, as the
// ranges to ask the chat server for. The plaza's and the guild square's chat lists and the pet
// catch's chat all ask through it: a pushed id may lie anywhere in 64 bits, so a jump asks only
// for the newest ids the list can keep, a few at a time.

#include <cstdint>
#include <utility>
#include <vector>

// Ids asked for in one request at most.
inline constexpr int64_t kQmChatGapPage = 20;
// Ids asked for after one jump at most, whatever the cap: no chat list keeps more lines.
inline constexpr int64_t kQmChatGapMaxIds = 200;

// The ranges [first, last] of the ids after `lastId` and before `newId`, oldest first: only the
// newest `cap` of them (a list keeps no more lines; never more than kQmChatGapMaxIds), in pages
// of at most kQmChatGapPage. None when `newId` does not lie more than one past `lastId`, or when
// `cap` is below 1. Exact at the ends of the id range (no sum or difference leaves 64 bits).
std::vector<std::pair<int64_t, int64_t>> QmChatGapPages(int64_t lastId, int64_t newId, int64_t cap);
