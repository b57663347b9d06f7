#pragma once
// The guide book's ten most recent search keywords, newest first, kept on the device in
// "LocalBookKeywordInfo.json" ({"CurrentKeywordList": [...]}) through the local file store. Read
// on first use (a missing or unreadable file gives an empty list); written by each search.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class BookKeywordLocalInfo {
 public:
  static constexpr size_t MAX_KEYWORD_COUNT = 10;
  static constexpr const char* FILE_BOOKKEYWORDINFO = "LocalBookKeywordInfo.json";

  std::optional<std::vector<std::string>> CurrentKeywordList = std::vector<std::string>{};

  // The keyword moves to the front (an earlier equal one, compared exactly, is removed; the
  // oldest goes past ten). False only without a list.
  bool AddKeyword(const std::string& keyword);
  static BookKeywordLocalInfo FromJson(const std::string& json);
  std::string ToJson() const;

  // The device's record, loaded on first use.
  static BookKeywordLocalInfo& BookKeywordLocal();
  static bool SaveBookKeywordLocalInfo();
  // Forgets the loaded record (the next use reads the file again).
  static void Reset();
};
