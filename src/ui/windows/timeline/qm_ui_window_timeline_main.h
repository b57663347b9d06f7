#pragma once
// The timeline feed (window type TimeLine_main, UI mode TimeLine): the reader's feed and the
// player's own articles in two tabs, each with its own rows, next offset and end of list. A
// page is ids, then the bodies of those ids, then the articles that share cards point at; the
// tab's offset moves when the page's bodies arrived (or its ids came back empty), so a failed
// page is asked again and a tab switch neither skips nor doubles a page. Operator articles are
// placed by the time this device first saw them (the article-info file). Every exit of a page
// lets its wait go.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "network/messages/social_records.h"
#include "context/timeline/cd_timeline_lists.h"
#include "ui/windows/timeline/qm_article_list_window.h"
#include "ui/slots/social/qm_timeline_row_owner.h"
#include "ui/windows/timeline/qm_timeline_window_finder.h"

class QmUIWindowTimelineMain : public QmArticleListWindow, public QmTimelineFeedTarget {
 public:
  RT_DESCRIBED(QmUIWindowTimelineMain);
  QmUIWindowTimelineMain();

  static constexpr int32_t kSummary_socialAction_clickTimeline = 1;

  std::map<std::string, std::shared_ptr<Article>> mShareArticles;
  // Where this feed's rows find the family's other windows (the feed itself is this one).
  QmTimelineWindowFinder RowWindows = QmTimelineWindowFinder::Screen();

  void OnClickArticleListType();
  void OnButton_Write();

  // ---- Page replies ----
  void Timeline_GetArticles(const std::vector<std::string>& articleIds, QmChainHold chain);
  void GetShareArticles(const std::vector<std::shared_ptr<Article>>& articles, QmChainHold chain);
  void AddShareArticle(const std::vector<std::shared_ptr<Article>>& articles);
  std::shared_ptr<Article> GetShareArticle(const std::string& articleId) const override;

  // ---- Local changes ----
  void AddArticle(const std::shared_ptr<Article>& article, bool bRefreshScrollView);
  void AddShareTargetArticle(const std::string& articleId);
  void UpdateRemoveShareArticle(const std::string& articleId);
  void RefreshBlockUser(const std::string& playerId) override;
  void UpdateLoveCount(const std::string& articleId, int32_t loveCount);
  void UpdateLoveCount(const std::string& articleId, int32_t loveCount, ReadingHistory::PreferenceType preferenceType) override;
  bool IsTargetShown() const override { return IsShowWindow(); }
  void UpdateArticle(const std::shared_ptr<Article>& article);
  void UpdateMyProfileUrl(const std::string& profileUrl);
  void RsfreshList(bool bShowPosSave);

 protected:
  void OnAwakeUI() override { AwakeList(); }
  // The feed hears the timeline replies while it shows.
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  std::string IdOf(const QmUILayoutItem& item) const override;
  void Reload() override;
  void AskPage(Tab tab) override;

 private:
  std::shared_ptr<const QmTimelineRowOwner> rowOwner_;
  static rt::Routine IdsRoutine(rt::Ref<QmUIWindowTimelineMain> self, Tab tab, int32_t offset, uint32_t generation);
  static rt::Routine BodiesRoutine(rt::Ref<QmUIWindowTimelineMain> self, std::vector<std::string> ids, QmChainHold chain,
                                   uint32_t generation);
  static rt::Routine ShareRoutine(rt::Ref<QmUIWindowTimelineMain> self, Tab tab, std::vector<std::shared_ptr<Article>> page,
                                  std::vector<std::string> shareIds, QmChainHold chain, uint32_t generation);
  // A step of the page asked in that list generation ended.
  void PageEnded(bool idsStep, uint32_t generation);
  void AddPage(Tab tab, std::vector<std::shared_ptr<Article>> articles);
  Row RowOf(const std::shared_ptr<Article>& article);

  bool bodiesOut_ = false;
  bool sharing_ = false;
};
