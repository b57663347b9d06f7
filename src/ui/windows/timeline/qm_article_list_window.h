#pragma once
// What the two paged main lists (the timeline feed and the guild board) do alike: the two tabs
// of rows (QmTabPageList) in one scroll view with the paging row below them, the tab toggle, the
// first row a new post adds with the rows in view kept in place, the rows a removal or a block
// drops, and the article-info file. Each window names its rows, its pages and its requests.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/windows/timeline/qm_admin_article_info.h"
#include "ui/windows/timeline/qm_tab_page_list.h"

class QmUILayoutScrollView;
namespace rt::ui {
class UIPanel;
class UIToggle;
}  // namespace rt::ui

class QmArticleListWindow : public QmUIWindow {
 public:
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

  void RefrestList() { Reload(); }
  void OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);
  void RemoveLayoutItem(const std::string& articleId);
  void LoadAdminArticleInfoList();
  void SaveAdminArticleInfoList();

 protected:
  using TabState = QmTabPageList::TabState;
  // The row of one post: its kind and its record.
  struct Row {
    QmLayoutRowType type;
    std::shared_ptr<QmUILayoutItem::DrawData> data;
  };

  // The post id of a row ("" for none).
  virtual std::string IdOf(const QmUILayoutItem& item) const = 0;
  // Empties the list and asks the shown tab's first page.
  virtual void Reload() = 0;
  virtual void AskPage(Tab tab) = 0;

  TabState& State(Tab tab) { return pages_.State(tab); }
  const TabState& State(Tab tab) const { return pages_.State(tab); }

  // The list's share of OnAwakeUI: CDTimeline as the context, the article-info file, the rows'
  // layout events.
  void AwakeList();
  // The list's share of showing: the article-info file read, the notices counted, the list reloaded.
  void ShowList();
  // No pages, no rows, no stored articles.
  void ClearList();
  // A page ended that was not the shown tab's, or of an earlier list: the shown tab asks its
  // first page when it has none.
  void AskShownIfEmpty();
  // The two tab groups and the paging row.
  void InitLayoutScroll();
  // Shows the tab the toggle picks, from its top; false when that tab shows already.
  bool ShowToggledTab();
  // A row on a new line of the tab at that place (-1 the end, 0 the top).
  void AttachRow(TabState& tab, int insertPosition, const Row& row);
  // Rows added while the paging row does not ask, then the list refreshed.
  void AddRows(const std::function<void()>& attach);
  // A post just written: the first row of the shown tab, the rows in view kept in place.
  void AddFirstRow(const Row& row, bool bRefreshScrollView);
  // Drops the shown tab's rows the test picks, then shows the top.
  void DropRowsWhere(const std::function<bool(const QmUILayoutItem&)>& picks);
  void Refresh();
  void ScrollToStart();
  void UpdateEmpty();
  std::shared_ptr<QmUILayoutItem> FindRow(const std::string& articleId) const;

  QmTabPageList pages_;
  // Paging rows trigger pages only once rows were added to the list.
  bool listening_ = false;
};
