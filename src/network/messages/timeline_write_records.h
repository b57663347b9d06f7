#pragma once
// The records with which the timeline windows hand a new post or comment to the routines, and
// the local timeline takes them from its write messages.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/base/members_decl.h"

// A game-feed post the write window hands to the routine.
struct WriteGameFeedArticle {
  RT_DESCRIBED(WriteGameFeedArticle);
  std::string authorId, nickname;
  int32_t level = 0;
  std::string content, imageUrl, thumbnailUrl;
  int32_t openLevel = 0;
  std::string lang;
  int32_t type = 0;
  std::vector<std::string> tags;
  std::string tag, value1, value2;
};

// A comment to write.
struct WriteComment {
  RT_DESCRIBED(WriteComment);
  std::string authorId, articleId, content, commenterNickname;
  int32_t commenterLevel = 0;
  std::vector<std::string> tagPlayerIds;
};
