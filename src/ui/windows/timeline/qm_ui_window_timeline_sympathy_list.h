#pragma once
// The players who loved an article or a comment, or who shared an article (window type
// TimeLine_SympathyList). Opening asks the server for the first page; the reply fills the
// window, which shows itself then. Players blocked either way get no row but still count.
// Shown over the article window while that one is lifted above the hashtag results, the list is
// lifted by as much, so it stays above the article it was opened from.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

struct BriefPlayer;
class QmUILayoutScrollView;
namespace rt::ui {
class UIPanel;
}  // namespace rt::ui

class QmUIWindowTimelineSympathyList : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTimelineSympathyList);
  QmUIWindowTimelineSympathyList();

  enum class ListType : int32_t { Article_Love = 0, Comment_Love = 1, Article_Share = 2 };

  rt::Ref<QmUILayoutScrollView> LayoutScrollView;
  int32_t offest = 0;
  std::string mArticleId;
  int32_t mCommentNo = 0;
  ListType eListType = ListType::Article_Love;
  // Every panel of the window, found when it is first created.
  std::vector<rt::Ref<rt::ui::UIPanel>> Panels;

  void Open(const std::string& articleId);
  void Open(const std::string& articleId, int32_t commentNo);
  void OpenShare(const std::string& articleId);
  void SetLovePlayers(const std::vector<std::shared_ptr<BriefPlayer>>& players, int32_t loveCount);
  // The rows shown, in response order.
  size_t RowCount() const { return rows_.size(); }
  void OnClickClose();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void Request();
  // Lifts the panels by what the shown article window is lifted by (none when it is not).
  void FollowPostDepth();
  int32_t liftedBy_ = 0;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> rows_;
  rt::ScopedConnection readersHeard_;
};
