#pragma once
// What the timeline store and the timeline requests hand to the timeline windows until those
// windows are in. A wait that the requests leave raised for a window's follow-up step travels as
// a chain hold: the window lets go of it (or passes it on) when its step is done, so dropping it
// never leaves input locked. The fallback shows no window and lets every chain go at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/base/seam.h"

struct Article;
struct BriefPlayer;
struct Comment;
struct PlayerNotice;

using QmChainHold = std::shared_ptr<QmPacketWaitHold>;

enum class QmTimelineWindow : int32_t { Main = 0, Post = 1, Setting = 2, HashTagResult = 3 };

class IQmTimelineWindows {
 public:
  virtual ~IQmTimelineWindows() = default;
  virtual bool IsShown(QmTimelineWindow window) const = 0;
  virtual void Close(QmTimelineWindow window) = 0;

  // ---- The store's refreshes ----
  // The main window rebuilds from the store.
  virtual void RsfreshMainList(bool resetScroll) = 0;
  virtual void AddMainArticle(const std::shared_ptr<Article>& article, bool resetScroll) = 0;
  virtual void RemoveLayoutItem(const std::string& articleId) = 0;
  // The article window rebuilds its comments (showing itself when hidden).
  virtual void RsfreshPostList(bool resetScroll) = 0;

  // ---- The paging chain: ids, then bodies ----
  // A page of ids for the main window's tab, or for the hashtag result window; an empty page
  // ends paging for that tab.
  virtual void Timeline_GetArticles(const std::vector<std::string>& ids, QmChainHold chain) = 0;
  virtual void Timeline_TagGetArticles(const std::vector<std::string>& ids, QmChainHold chain) = 0;
  // The bodies of a page: the main window's page-adding step, or the hashtag result rows.
  virtual void GetShareArticles(const std::vector<std::shared_ptr<Article>>& articles, QmChainHold chain) = 0;
  virtual void TagAddArticle(const std::vector<std::shared_ptr<Article>>& articles, QmChainHold chain) = 0;
  // Source articles of shares, kept by id for the share rows.
  virtual void AddShareArticle(const std::vector<std::shared_ptr<Article>>& articles) = 0;

  // ---- Single articles ----
  virtual void OpenPost(const std::shared_ptr<Article>& article) = 0;
  virtual void CloseWriteWindow() = 0;
  virtual void AddShareTargetArticle(const std::string& sourceArticleId) = 0;
  // A request-board request was shared: the board reports it and marks its share time.
  virtual void RequestShared(int32_t sharePriceType, int32_t sharePriceValue) = 0;
  // The tutorial reward window hides its share button.
  virtual void HideTutorialRewardShare() = 0;
  virtual void UpdateRemoveShareArticle(const std::string& removedArticleId) = 0;
  // The article the setting window was opened for (kept after it closes).
  virtual std::string SettingArticleId() const = 0;

  // ---- Readers and tags ----
  virtual std::string SympathyArticleId() const = 0;
  virtual void UpdateLoveCount(QmTimelineWindow window, const std::string& articleId, int32_t loveCount) = 0;
  virtual void SetLovePlayers(const std::vector<std::shared_ptr<BriefPlayer>>& players, int32_t count) = 0;
  virtual void SetTagList(const std::vector<std::string>& tags) = 0;

  // ---- Player notices (the activity window) ----
  virtual void AddPlayerNotice(const std::vector<std::shared_ptr<PlayerNotice>>& notices) = 0;

  // ---- Comments (the article window) ----
  virtual void AddComment(const std::vector<std::shared_ptr<Comment>>& comments) = 0;
  virtual void RefreshArticleCommentCount(int32_t commentCount) = 0;
  virtual void InputClear() = 0;
  virtual void SetWriteCommentNo(int32_t commentNo) = 0;
  // The window asks for the first comment page of its article again.
  virtual void ReloadComments() = 0;
  virtual void UpdateCommentLoveCount(int32_t commentNo, int32_t loveCount) = 0;
  // Drops the first row of the number and lowers the shown comment count.
  virtual void RemoveComment(int32_t commentNo) = 0;
  // The comment the setting window, and the sympathy list window, were opened for.
  virtual int32_t SettingCommentNo() const = 0;
  virtual int32_t SympathyCommentNo() const = 0;
};
rt::Seam<IQmTimelineWindows>& TimelineWindowsSeam();

// The board request the request info window shows (its id; empty without the window): a shared
// request card advertises that request.
using QmSharedRequestId = std::function<std::string()>;
rt::Seam<QmSharedRequestId>& SharedRequestIdSeam();
