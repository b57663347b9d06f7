#pragma once
// The visited friend's stall (UI mode Market_Friend) and one of the player's own sales, with its
// cancel for a fee and its share to the timeline.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

struct UserMarketSale;
class QmUIBaseItemSlotInfo;
class QmUILayoutScrollView;
namespace rt::ui {
class UILabel;
}

class QmUIWindowMarketFriend : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowMarketFriend);
  QmUIWindowMarketFriend();
  static constexpr int32_t kSummaryGoShopping = 12;

  rt::Ref<QmUILayoutScrollView> MarketSellLayoutScrollView;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> ProductItemDatas;
  std::vector<std::shared_ptr<QmUILayoutItem>> ProductItems;

  static QmUIWindowMarketFriend* Existing();
  void SetMarketFriendList();
  void OnButton_Close();

 protected:
  void OnShowBefore() override;
  void OnShowActionFinish() override;
  void OnHideAfter() override;

 private:
  void LayOut();
};

class QmUIWindowMarketProductDetail : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowMarketProductDetail);
  QmUIWindowMarketProductDetail();

  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  rt::Ref<rt::Component> m_ItemObjectHandler;
  rt::Ref<rt::ui::UILabel> m_CountLabel, m_PriceLabel, m_CommisionRateMessageLabel;
  std::shared_ptr<UserMarketSale> CurrentOrvikSale;

  static QmUIWindowMarketProductDetail* Existing();
  // The gold a cancel of the sale takes (single precision, as the server reckons it).
  static float CancelFee(const UserMarketSale& sale);
  void ShowMarketProductDetailWindow(const std::shared_ptr<UserMarketSale>& sale);
  void OnButton_MarketProdectCancel();
  void OnClickShare();
  void OnButton_Close();

 protected:
  void OnAwakeUI() override;

 private:
  void SetItemInfo(const std::shared_ptr<UserMarketSale>& sale);
};
