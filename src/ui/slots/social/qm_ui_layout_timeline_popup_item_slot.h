#pragma once
// One entry of the item popup a game-feed card opens: an opened content, a drawn lucky-box goods
// or a box reward (an NPC friendship reward shows its NPC and amount); a tap names the item.

#include <memory>

#include "network/messages/shared_records.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutTimelinePopupItemSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutTimelinePopupItemSlot);

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    enum class ITEM_DATA_TYPE : int32_t { ITEM = 0, LUCKBOX = 1, BOX = 2 };
    ItemSlotData(int32_t itemid, Ref_IconDataType iconType, rt::ui::UIPanel* rect)
        : ItemID(itemid), ClippingRect(rect), IconDataType(iconType), datatype(ITEM_DATA_TYPE::ITEM) {}
    // A drawn lucky-box goods id.
    ItemSlotData(int32_t goodsId, rt::ui::UIPanel* rect) : ItemID(goodsId), ClippingRect(rect), datatype(ITEM_DATA_TYPE::LUCKBOX) {}
    ItemSlotData(std::shared_ptr<Reward> reward, rt::ui::UIPanel* rect)
        : ClippingRect(rect), mReward(std::move(reward)), datatype(ITEM_DATA_TYPE::BOX) {}
    int32_t ItemID = 0;
    rt::Ref<rt::ui::UIPanel> ClippingRect;
    Ref_IconDataType IconDataType = Ref_IconDataType::ITEM;
    std::shared_ptr<Reward> mReward;
    ITEM_DATA_TYPE datatype;
  };

  rt::Ref<QmUIItemIcon> UIItemIcon, LBItemIcon;
  rt::Ref<rt::GameObject> AttachTooltip, BoxGFObj;
  rt::Ref<rt::ui::UISprite> BoxGFIcon;
  rt::Ref<rt::ui::UILabel> BoxGFValue;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override;

 private:
  std::shared_ptr<ItemSlotData> Record() const;
};
