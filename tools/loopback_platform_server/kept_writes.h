#pragma once
// The guest-book entries, timeline articles (written or posted as a game card) and sent gifts the
// player writes here, and the player's loves of articles, kept for as long as the server runs, so
// that a list asked again holds them: a scripted reply knows none of them.
// Each write's answered record is kept under an id of its own (a scripted answer names one id for
// every write); an edit's answered fields (an entry's text, its reply) stay on the record edited,
// scripted or kept; a removed record is listed no more, nor is an emptied book's. Not thread-safe: the server calls it under
// its own lock.

#include <cstdint>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace loopback {

class KeptWrites {
 public:
  using Json = nlohmann::ordered_json;

  static bool Handles(const std::string& uri);
  // Keeps what a successful request wrote and fills its answer's data; `level` is the player's
  // as the records know it (none when they do not).
  void Answer(const std::string& uri, const std::string& player, std::optional<int64_t> level, const Json& request,
              Json& data, int64_t nowMs);

 private:
  // Records by kind ("guestBook", "article", "present"), in the order written.
  std::map<std::string, std::vector<Json>> kept_;
  std::map<std::string, Json> edits_;  // by record id: the fields an edit set
  std::set<std::string> removed_;
  // Entries a book was emptied from (the newest it listed then): they and older ones are removed
  // as the book is next listed.
  std::set<std::string> clearedFrom_;
  // By player and article: whether the player's last word loved it. Only the player's own love
  // moves the count she is shown.
  std::map<std::pair<std::string, std::string>, bool> loved_;
  int64_t next_ = 1;
  Json* Find(const std::string& kind, const std::string& id);
  // A listed record as the player left it; null once removed.
  Json Shown(const Json& record, const char* idKey) const;
  // The article's count and the player's own love as the player left them.
  void ShowLove(const std::string& player, Json& article) const;
};

}  // namespace loopback
