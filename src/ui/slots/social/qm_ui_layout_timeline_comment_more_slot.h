#pragma once
// The load-more-comments row the article windows place between an article and its comments.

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
  class CommentMoretSlotData : public QmUILayoutItem::DrawData {};
  rt::Ref<rt::GameObject> Loading;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  // The next page of the article window that lists the row (the guild one when it is shown).
  void OnClick() override;
};
