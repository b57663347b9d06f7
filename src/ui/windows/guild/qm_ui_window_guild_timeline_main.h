#pragma once
// The guild board (window type Guild_Timeline_Main, UI mode Guild_Time_Line): the guild's posts
// page by page in two tabs, all posts and the player's own, each tab keeping its own rows, next
// offset and end of list. A page moves its tab's offset only once it arrived, so a failed page
// is asked again and a tab switch neither skips nor doubles a page. Posts the player reported
// or discarded get no row; every post a page brings is recorded in the article-info file. The
// replies reach the window through the guild board port.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/messages/social_records.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/windows/timeline/qm_admin_article_info.h"
#include "ui/windows/timeline/qm_tab_page_list.h"

struct GuildBoard;
class QmUILayoutScrollView;
namespace rt::ui {
class UIPanel;
class UIToggle;
}  // namespace rt::ui

class QmUIWindowGuildTimeLineMain : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildTimeLineMain);
  QmUIWindowGuildTimeLineMain();

  using Tab = QmPageTab;

  rt::Ref<QmUILayoutScrollView> ArticleScrollView;
  rt::Ref<rt::ui::UIPanel> ListRect;
  rt::Ref<rt::ui::UIToggle> ToggleArticleAll;
  bool bPaging = true;
  std::string AdminArticleInfoXmlFilePath;
  std::vector<AdminArticleInfo> AdminReadInfoList;

  bool IsArticleAllShow() const;
  Tab ShownTab() const { return IsArticleAllShow() ? Tab::All : Tab::Author; }
  // The rows of a tab, in list order.
  const std::vector<std::shared_ptr<QmUILayoutItem>>& LayoutItemDatas(Tab tab) const { return State(tab).rows; }
  const std::vector<std::shared_ptr<QmUILayoutItem>>& LayoutItemDatas() const { return LayoutItemDatas(ShownTab()); }
  int32_t NextOffset(Tab tab) const { return State(tab).nextOffset; }
  bool IsPaging(Tab tab) const { return State(tab).paging; }

  void ShowTimeLine();
  void RefrestList();
  void OnClickArticleListType();
  void OnButton_Write();
  void Timeline_GetArticleIds(int32_t offset);
  void Timeline_GetArticleIdsOfAuthor(int32_t offset);
  void OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);

  // ---- Page replies ----
  // A page that brought posts (for the own tab: the player's posts of it, maybe none).
  void GetShareArticles(const std::vector<std::shared_ptr<GuildBoard>>& boards);
  // A page that brought no post: the tab it was asked for has no more pages.
  void Timeline_GetArticles(const std::vector<std::string>& articleIds);

  // ---- Updates from the other guild board windows ----
  // A post just written: the first row of the shown tab, the rows in view kept in place.
  void AddArticle(const std::shared_ptr<GuildBoard>& board, bool bRefreshScrollView);
  void RemoveLayoutItem(const std::string& boardId);
  void RefreshBlockUser(const std::string& playerId);
  void UpdateLoveCount(const std::string& boardId, int32_t loveCount, ReadingHistory::PreferenceType preferenceType);
  void UpdateArticle(const std::shared_ptr<GuildBoard>& board);
  void UpdateRemoveShareArticle(const std::string&) {}

  void LoadAdminArticleInfoList();
  void SaveAdminArticleInfoList();
  static std::vector<std::shared_ptr<GuildBoard>> SortArticle(std::vector<std::shared_ptr<GuildBoard>> boards);

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnHideAfter() override;

 private:
  using TabState = QmTabPageList::TabState;

  TabState& State(Tab tab) { return pages_.State(tab); }
  const TabState& State(Tab tab) const { return pages_.State(tab); }
  void Reload();
  void ResetTabs();
  void AskPage(Tab tab);
  static rt::Routine PageRoutine(rt::Ref<QmUIWindowGuildTimeLineMain> self, Tab tab, int32_t offset);
  void OnPageEnded();
  void AddArticles(TabState& tab, const std::vector<std::shared_ptr<GuildBoard>>& boards);
  void InitLayoutScroll();
  std::shared_ptr<QmUILayoutItem> AddLayoutItem(TabState& tab, const std::shared_ptr<GuildBoard>& board,
                                                int insertPosition);
  void Refresh();
  void ScrollToStart();
  void UpdateEmpty();
  std::shared_ptr<QmUILayoutItem> FindRow(const std::string& boardId) const;

  QmTabPageList pages_;
  std::shared_ptr<QmUILayoutGroup> pagingGroup_;
  // Paging rows trigger pages only once rows were added to the list.
  bool listening_ = false;
};
