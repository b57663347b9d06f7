#pragma once

#include <memory>

#include "foundation/ui_services/qm_ui_enums.h"
#include "network/messages/social_records.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui/slots/social/qm_timeline_row_owner.h"

class QmUIUrlImageLoader;

// An operator banner picture in the timeline main list; a tap opens its link through the link
// gate (web addresses) or the strict deep-link parser, or the article window without a link.
class QmUILayoutTimelineAdminBannerSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutTimelineAdminBannerSlot);

  class AdminBannerSlot : public QmUILayoutItem::DrawData {
   public:
    AdminBannerSlot(std::shared_ptr<Article> article, eQmWindowType windowType,
                    std::shared_ptr<const QmTimelineRowOwner> owner = nullptr)
        : mArticle(std::move(article)), mWindowType(windowType), mOwner(std::move(owner)) {}
    std::shared_ptr<Article> mArticle;
    eQmWindowType mWindowType = eQmWindowType::None;
    // Given by the feed that lists the banner: where a banner without a link opens its article.
    std::shared_ptr<const QmTimelineRowOwner> mOwner;
  };

  rt::Ref<QmUIUrlImageLoader> AdminBannerImage;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnClick() override;
  void UpdateSlotInfo(const Article& article);
};
