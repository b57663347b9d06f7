#pragma once
// The timeline family's answers to the requests' window port, for the windows this client has:
// the write, article, menu, reader and item windows. Calls about the feed, hashtag and activity
// windows answer as a client without them (nothing shown; chains let go).

#include <functional>
#include <memory>

#include "requests/qm_timeline_windows.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"

class QmTimelineWindowsPort final : public IQmTimelineWindows {
 public:
  explicit QmTimelineWindowsPort(QmTimelineWindowFinder find = QmTimelineWindowFinder::Screen()) : find_(std::move(find)) {}
  // The article, hashtag result and article menu windows are the ones of these windows here.
  bool IsShown(QmTimelineWindow window) const override;
  void Close(QmTimelineWindow window) override;
  void RsfreshMainList(bool resetScroll) override;
  void AddMainArticle(const std::shared_ptr<Article>& article, bool resetScroll) override;
  void RemoveLayoutItem(const std::string& articleId) override;
  void RsfreshPostList(bool resetScroll) override;
  void Timeline_GetArticles(const std::vector<std::string>& ids, QmChainHold chain) override;
  void Timeline_TagGetArticles(const std::vector<std::string>& ids, QmChainHold chain) override;
  void GetShareArticles(const std::vector<std::shared_ptr<Article>>& articles, QmChainHold chain) override;
  void TagAddArticle(const std::vector<std::shared_ptr<Article>>& articles, QmChainHold chain) override;
  void AddShareArticle(const std::vector<std::shared_ptr<Article>>& articles) override;
  void OpenPost(const std::shared_ptr<Article>& article) override;
  // The stored card closes its write window.
  void CloseWriteWindow() override;
  void AddShareTargetArticle(const std::string& articleId) override;
  void RequestShared(int32_t, int32_t) override {}
  void HideTutorialRewardShare() override {}
  void UpdateRemoveShareArticle(const std::string& articleId) override;
  std::string SettingArticleId() const override;
  // The reader list's article and comment, and its filling.
  std::string SympathyArticleId() const override;
  void UpdateLoveCount(QmTimelineWindow window, const std::string& articleId, int32_t loveCount) override;
  void SetLovePlayers(const std::vector<std::shared_ptr<BriefPlayer>>& players, int32_t count) override;
  // The recommended tags.
  void SetTagList(const std::vector<std::string>& tags) override;
  void AddPlayerNotice(const std::vector<std::shared_ptr<PlayerNotice>>& notices) override;
  void AddComment(const std::vector<std::shared_ptr<Comment>>& comments) override;
  void RefreshArticleCommentCount(int32_t commentCount) override;
  void InputClear() override;
  void SetWriteCommentNo(int32_t commentNo) override;
  void ReloadComments() override;
  void UpdateCommentLoveCount(int32_t commentNo, int32_t loveCount) override;
  void RemoveComment(int32_t commentNo) override;
  int32_t SettingCommentNo() const override;
  int32_t SympathyCommentNo() const override;

 private:
  QmUIWindowTimelinePost* ShownPost() const;
  QmTimelineWindowFinder find_;
};
