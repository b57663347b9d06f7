#pragma once
// One box of the lucky-box window's list: title, picture, tag, the prices of one and ten draws
// with their discount, the free draws left and the cool-down until the next one, the tickets held
// for the box and the end of its sale. Its button opens the box's info window.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "foundation/util/qm_remain_seconds_watch.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "runtime/engine/math/color.h"
#include "ui_base/kit/qm_ui_layout.h"

class QmLuckyBoxData;
class QmUIChildWidgetAlign;
class QmUISubState;
namespace rt::ui {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace rt::ui

class QmUILayoutLuckyBoxSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutLuckyBoxSlot);
  // Copied by its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(std::shared_ptr<QmLuckyBoxData> data) : m_LBData(std::move(data)) {}
    bool IsEqualLBId(int32_t lbId) const;

    std::shared_ptr<QmLuckyBoxData> m_LBData;
    eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
    // Given by the lucky-box manager that lists the box: whether it carries the new mark, and
    // the step that shows its info window. None: not new, and the button opens nothing.
    std::function<bool(int32_t lbId)> isNew;
    std::function<void(const std::shared_ptr<QmLuckyBoxData>& box)> showInfo;
  };

  std::vector<rt::Ref<QmUIChildWidgetAlign>> m_ReAlignList;
  rt::Ref<QmUISubState> m_substate;
  std::vector<rt::Ref<rt::ui::UILabel>> m_arrayTitleLabel;
  rt::Ref<rt::GameObject> m_Price01_RootObj;
  rt::Ref<rt::ui::UISprite> m_PriceIcon01;
  rt::Ref<rt::ui::UILabel> m_PriceLabel01, m_SalePriceLabel01;
  rt::Ref<rt::GameObject> m_Price10_RootObj;
  rt::Ref<rt::ui::UISprite> m_PriceIcon10;
  rt::Ref<rt::ui::UILabel> m_PriceLabel10, m_SalePriceLabel10;
  rt::Ref<rt::GameObject> m_PriceFree_RootObj, m_FreeAble_RootObj, m_FreeUnAble_RootObj;
  rt::Ref<rt::ui::UILabel> m_PriceLabelFree;
  rt::Color m_FreeLabelColor = rt::Color::White();
  rt::Color m_FreeLabelDisableColor = rt::Color(0.5f, 0.5f, 0.5f, 1);
  rt::Ref<rt::GameObject> m_PriceItem01_RootObj, m_PriceItem10_RootObj;
  rt::Ref<rt::ui::UISprite> m_ProductSprite;
  rt::Ref<rt::GameObject> m_DiscountRateRootObj;
  rt::Ref<rt::ui::UILabel> m_DiscountRateLabel;
  rt::Ref<rt::GameObject> m_RemainTimeRootObj;
  rt::Ref<rt::ui::UILabel> m_RemainTimeLabel;
  rt::Ref<rt::ui::UISprite> m_IconTagSprite;
  rt::Ref<rt::ui::UILabel> m_IconTagLabel;
  rt::Ref<rt::GameObject> m_LimitEndDateRootObj;
  rt::Ref<rt::ui::UILabel> m_LimitEndDateLabel;
  rt::Ref<rt::ui::UIWidget> m_IndicatorWidget;
  rt::Ref<rt::GameObject> m_TicketRootObj;
  rt::Ref<rt::ui::UISprite> m_IconTicket;
  rt::Ref<rt::ui::UILabel> m_TicketLabel;
  std::vector<rt::Ref<rt::GameObject>> m_TicketBlankList;

  // The box shown, held until the row is cleared; none stops the cool-down updates.
  std::shared_ptr<QmLuckyBoxData> m_lbData;
  bool m_bNeedUpdate = false;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;

  void UpdateSlotInfo(const std::shared_ptr<QmLuckyBoxData>& data);
  void UpdateTagInfo();
  void UpdateIndicator();
  void OnButton_ShowPopupLuckyBoxInfo();
  void ReAlignAll();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Update() override;

 private:
  void SetRemainTime();
  // The manager that listed the box says it is new.
  bool IsNew() const;

  QmUtil::RemainSecondsWatch remainWatch_;
};
