#pragma once
// Moving through the timeline by hashtag: the recommended tags (TimeLine_HashTagList), the tags
// of one card (Timeline_Popup_HashTag), and the articles carrying one tag page by page
// (TimeLine_HashTagResult). Tag items are made once and reused. The results move their next
// offset when a page of ids arrives, so a failed page is asked again; articles open to friends
// only show for the player's own and two-way friends' articles.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/timeline/cd_timeline_lists.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/social/qm_timeline_row_owner.h"
#include "ui/windows/timeline/qm_timeline_window_finder.h"

struct Article;
class QmUIListViewHashtag;
class QmUILayoutScrollView;
namespace rt::ui {
class UIPanel;
}

// The two tag lists: items made from a template under a node.
class QmUIWindowTimelineTagListBase : public QmUIWindow, public QmTimelineTagListTarget {
 public:
  rt::Ref<rt::GameObject> hashtagListItem;
  rt::Ref<rt::GameObject> AttachNode;
  std::vector<rt::Ref<QmUIListViewHashtag>> TagItemList;

  void SetTagList(const std::vector<std::string>& tags) override;

 protected:
  void OnAwakeUI() override;
  // The text an item shows for a tag.
  virtual std::string TagText(const std::string& tag) const = 0;
  virtual bool ShowsOnFill() const = 0;
};

class QmUIWindowTimelineHashTagList : public QmUIWindowTimelineTagListBase {
 public:
  RT_DESCRIBED(QmUIWindowTimelineHashTagList);

 protected:
  // The recommended tags are heard while the list shows.
  void OnShowBefore() override;
  void OnShowAfter() override;
  std::string TagText(const std::string& tag) const override;
  bool ShowsOnFill() const override { return false; }
};

class QmUIWindowTimelinePopupHashTag : public QmUIWindowTimelineTagListBase {
 public:
  RT_DESCRIBED(QmUIWindowTimelinePopupHashTag);
  QmUIWindowTimelinePopupHashTag();
  void OnClickClose() { CloseWindow(); }

 protected:
  std::string TagText(const std::string& tag) const override { return tag; }
  bool ShowsOnFill() const override { return true; }
};

class QmUIWindowTimelineHashTagResult : public QmUIWindow, public QmTimelineTagResultTarget {
 public:
  RT_DESCRIBED(QmUIWindowTimelineHashTagResult);
  QmUIWindowTimelineHashTagResult();

  static constexpr int32_t kTimeline_Search_No_ResultBox = 7331;

  rt::Ref<QmUILayoutScrollView> LayoutScrollView;
  rt::Ref<rt::ui::UIPanel> ListRect;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItems;
  std::shared_ptr<QmUILayoutGroup> VerticalGroup;
  int32_t Nextoffset = 0;
  bool bPaging = true;
  // Where the result rows find the family's other windows (the results are this window).
  QmTimelineWindowFinder RowWindows = QmTimelineWindowFinder::Screen();

  void Open(const std::string& tag) override;
  void Timeline_TagGetArticleIds(int32_t offset);
  // A page of ids (its wait goes on to the articles' request).
  void Timeline_TagGetArticles(const std::vector<std::string>& articleIds, QmChainHold chain);
  void AddArticle(const std::vector<std::shared_ptr<Article>>& articles, QmChainHold chain);
  void RefreshBlockUser(const std::string& playerId) override;
  bool IsTargetShown() const override { return IsShowWindow(); }
  void UpdateMyProfileUrl(const std::string& profileUrl);
  void OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);
  void OnClickClose() { CloseWindow(); }
  // Whether an article gets a row.
  static bool IsShownArticle(const Article& article);

 protected:
  void OnAwakeUI() override;
  void OnHideAfter() override;

 private:
  static rt::Routine IdsRoutine(rt::Ref<QmUIWindowTimelineHashTagResult> self, std::string tag, int32_t offset);
  void Listen(bool on);

  std::optional<int32_t> asked_;
  std::shared_ptr<const QmTimelineRowOwner> rowOwner_;
  // The result pages, heard for the window's life: a search shows the window with its rows.
  rt::ScopedConnection idsHeard_, bodiesHeard_;
};
