#pragma once
// The guild board (window type Guild_Timeline_Main, UI mode Guild_Time_Line): the guild's posts
// page by page in two tabs, all posts and the player's own, each tab keeping its own rows, next
// offset and end of list. A page moves its tab's offset only once it arrived, so a failed page
// is asked again and a tab switch neither skips nor doubles a page. Posts the player reported
// or discarded get no row; every post a page brings is recorded in the article-info file. The
// window hears the replies through CDGuildBoardLists while it shows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/messages/social_records.h"
#include "ui/windows/timeline/qm_article_list_window.h"

struct GuildBoard;

class QmUIWindowGuildTimeLineMain : public QmArticleListWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildTimeLineMain);
  QmUIWindowGuildTimeLineMain();

  void ShowTimeLine();
  void OnClickArticleListType();
  void OnButton_Write();
  void Timeline_GetArticleIds(int32_t offset);
  void Timeline_GetArticleIdsOfAuthor(int32_t offset);

  // ---- Page replies ----
  // A page that brought posts (for the own tab: the player's posts of it, maybe none).
  void GetShareArticles(const std::vector<std::shared_ptr<GuildBoard>>& boards);
  // A page that brought no post: the tab it was asked for has no more pages.
  void Timeline_GetArticles(const std::vector<std::string>& articleIds);

  // ---- Updates from the other guild board windows ----
  // A post just written: the first row of the shown tab, the rows in view kept in place.
  void AddArticle(const std::shared_ptr<GuildBoard>& board, bool bRefreshScrollView);
  void RefreshBlockUser(const std::string& playerId);
  void UpdateLoveCount(const std::string& boardId, int32_t loveCount, ReadingHistory::PreferenceType preferenceType);
  void UpdateArticle(const std::shared_ptr<GuildBoard>& board);
  void UpdateRemoveShareArticle(const std::string&) {}

  static std::vector<std::shared_ptr<GuildBoard>> SortArticle(std::vector<std::shared_ptr<GuildBoard>> boards);

 protected:
  void OnAwakeUI() override { AwakeList(); }
  void OnShowBefore() override;
  void OnHideAfter() override { ClearList(); }
  std::string IdOf(const QmUILayoutItem& item) const override;
  void Reload() override;
  void AskPage(Tab tab) override;

 private:
  static rt::Routine PageRoutine(rt::Ref<QmUIWindowGuildTimeLineMain> self, Tab tab, int32_t offset);
  void OnPageEnded();
  void AddArticles(TabState& tab, const std::vector<std::shared_ptr<GuildBoard>>& boards);
  Row RowOf(const std::shared_ptr<GuildBoard>& board);
};
