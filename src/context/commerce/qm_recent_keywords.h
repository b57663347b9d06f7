#pragma once
// A list of recent search keywords, newest first, at most a fixed count, stored as
// {"CurrentKeywordList": [...]}.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QmRecentKeywords {
 public:
  std::optional<std::vector<std::string>> CurrentKeywordList = std::vector<std::string>{};

  // The keyword moves to the front (an earlier equal one, compared exactly, is removed; the
  // oldest goes past the count). False only without a list.
  bool AddKeyword(const std::string& keyword);
  std::string ToJson() const;

 protected:
  explicit QmRecentKeywords(size_t maxCount) : maxCount_(maxCount) {}
  // The keywords of a stored record; a hand-edited file may hold more than the list keeps.
  void ReadJson(const std::string& json);

 private:
  size_t maxCount_;
};

// Moves or inserts a keyword at the front of a newest-first list of at most `max` entries.
void QmAddRecentKeyword(std::vector<std::string>& list, const std::string& keyword, size_t max);
