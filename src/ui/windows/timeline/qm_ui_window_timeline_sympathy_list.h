#pragma once
// The players who loved an article or a comment, or who shared an article (window type
// TimeLine_SympathyList). Opening asks the server for the first page; the reply fills the
// window, which shows itself then. Players blocked either way get no row but still count.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

struct BriefPlayer;
class QmUILayoutScrollView;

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
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> rows_;
  rt::ScopedConnection readersHeard_;
};
