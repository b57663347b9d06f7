/*
 * Pairs a tag row with the record it draws: the record carries the tag text, and spawning the row
 * puts that text into the label.
 */
#pragma once
// A hashtag row of the tag popup.

#include <memory>
#include <string>

#include "network/messages/social_records.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
}

class QmUILayoutTimelineHashTagSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutTimelineHashTagSlot);
  class TagSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit TagSlotData(std::string tag) : strTag(std::move(tag)) {}
    // Also hands the row's sizes to SetLengthCount; the shorter constructor leaves them at the
    // base class's defaults.
    TagSlotData(std::string tag, int w, int h, int wMax, int hMax) : strTag(std::move(tag)) {
      SetLengthCount(w, h, wMax, hMax);
    }
    std::string strTag;
  };
  rt::Ref<rt::ui::UILabel> Tag;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
};
