#pragma once
// The guide book's ten most recent search keywords, newest first, kept on the device in
// "LocalBookKeywordInfo.json" ({"CurrentKeywordList": [...]}) through the local file store. Read
// on first use (a missing or unreadable file gives an empty list); written by each search.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "context/commerce/qm_recent_keywords.h"

class BookKeywordLocalInfo : public QmRecentKeywords {
 public:
  static constexpr size_t MAX_KEYWORD_COUNT = 10;
  static constexpr const char* FILE_BOOKKEYWORDINFO = "LocalBookKeywordInfo.json";

  BookKeywordLocalInfo() : QmRecentKeywords(MAX_KEYWORD_COUNT) {}

  static BookKeywordLocalInfo FromJson(const std::string& json);

  // The device's record, loaded on first use.
  static BookKeywordLocalInfo& BookKeywordLocal();
  static bool SaveBookKeywordLocalInfo();
  // Forgets the loaded record (the next use reads the file again).
  static void Reset();
};
