#pragma once
// The guest-book entries, timeline articles and sent gifts the player writes here, kept for as long
// as the server runs, so that a list asked again holds them: a scripted reply knows none of them.
// Each write's answered record is kept under an id of its own (a scripted answer names one id for
// every write); an edit's answered fields (an entry's text, its reply) stay on the record edited,
// scripted or kept; a removed record is listed no more. Not thread-safe: the server calls it under
// its own lock.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace loopback {

class KeptWrites {
 public:
  using Json = nlohmann::ordered_json;

  static bool Handles(const std::string& uri);
  // Keeps what a successful request wrote and fills its answer's data.
  void Answer(const std::string& uri, const std::string& player, const Json& request, Json& data, int64_t nowMs);

 private:
  // Records by kind ("guestBook", "article", "present"), in the order written.
  std::map<std::string, std::vector<Json>> kept_;
  std::map<std::string, Json> edits_;  // by record id: the fields an edit set
  std::set<std::string> removed_;
  int64_t next_ = 1;
  Json* Find(const std::string& kind, const std::string& id);
  // A listed record as the player left it; null once removed.
  Json Shown(const Json& record, const char* idKey) const;
};

}  // namespace loopback
