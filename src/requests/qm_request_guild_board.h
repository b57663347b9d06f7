#pragma once
// The guild board: pages of a guild's articles (all, or the player's own filtered from the same
// pages), writing, liking and removing articles, and the comments of one article. Guild pages
// always go to the guild board's own article list, whatever the player timeline windows last
// set. The replies tell CDGuildBoardLists, which the guild board windows hear. Every routine
// lets its wait go after its reply. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/qm_network.h"
#include "runtime/engine/routine.h"

struct WriteComment;
struct WriteGuildBoardReq;

class QmRequestGuildBoard {
 public:
  static constexpr int32_t kTimeline_Write_Success = 7079;
  static constexpr int32_t kTimeline_Delete_Confirm = 7084;

  // Resets the guild's unread count before it sends.
  static rt::Routine _GuildTimeline_GetArticleIds(int32_t offset);
  static rt::Routine _Timeline_GetGuildArticleIdsOfAuthor(int32_t offset);
  static rt::Routine _Guild_Timeline_GetArticles(std::string guildId, int32_t offset, int32_t limit);
  static rt::Routine _Guild_Timeline_WriteUserArticle(std::shared_ptr<WriteGuildBoardReq> req);
  // The row shows its new like before the request; a failure is not rolled back.
  static rt::Routine _Guild_Timeline_PreferArticle(std::string articleId, bool Value);
  static rt::Routine _Guild_Timeline_RemoveArticle(std::string articleId);
  // Offset 0 empties the store's comments before the request.
  static rt::Routine _Guild_Timeline_GetTimeLineComments(std::string articleId, int32_t offset);
  // The written comment shows through the article's first page, asked again.
  static rt::Routine _Guild_Timeline_WriteComment(WriteComment com);
  static rt::Routine _Guild_Timeline_RemoveComment(std::string articleId, int32_t commentNo);

  static bool Queue(const std::string& name, rt::Routine routine);
};
