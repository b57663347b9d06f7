#pragma once
// The load-more-comments row the article windows place between an article and its comments.

#include <functional>
#include <memory>
#include <string>

#include "network/messages/social_records.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
}

class QmUILayoutTimelineCommentMoreSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutTimelineCommentMoreSlot);
  class CommentMoretSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit CommentMoretSlotData(std::function<void()> nextPage = nullptr) : nextPage(std::move(nextPage)) {}
    // Given by the article window that lists the row: its next page of comments. None: the
    // row does nothing.
    std::function<void()> nextPage;
  };
  rt::Ref<rt::GameObject> Loading;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  // The next page of the article window that lists the row.
  void OnClick() override;
};
