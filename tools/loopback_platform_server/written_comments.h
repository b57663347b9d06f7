#pragma once
// The timeline and guild-board comments the player writes here, kept for as long as the server
// runs, so that the comment list the article window asks for right after a write holds the comment
// written. A scripted reply knows none of them. Not thread-safe: the server calls it under its own
// lock.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace loopback {

class WrittenComments {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr const char* kWriteUri = "dovrel_social://v1/timeline/comment/writeComment";
  static constexpr const char* kListUri = "dovrel_social://v1/timeline/comment/getComments";
  static constexpr const char* kDeleteUri = "dovrel_social://v1/timeline/comment/deleteComment";
  static constexpr const char* kBoardWriteUri = "dovrel_game://v1/guildBoard/comment/writeComment";
  static constexpr const char* kBoardListUri = "dovrel_game://v1/guildboard/comment/getComments";
  static constexpr const char* kBoardDeleteUri = "dovrel_game://v1/guildboard/comment/deleteComment";

  static bool Handles(const std::string& uri);
  // A success's data for one of these: a written comment is kept under its article (a guild
  // board's, by the board's id) with a number of its own there (the scripted one, or the next
  // after the article's last kept); an article's first page lists the scripted comments of that
  // article and then the kept ones, and counts them; a deleted comment is no longer kept. A
  // board's scripted page is listed as scripted, whichever board it names.
  void Answer(const std::string& uri, const Json& request, Json& data);

 private:
  std::map<std::string, std::vector<Json>> kept_;  // by kind and article id, in the order written
};

}  // namespace loopback
