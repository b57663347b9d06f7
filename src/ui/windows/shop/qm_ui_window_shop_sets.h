#pragma once
// The windows the item shop's set and season-off tabs open: a furniture set's items with the
// whole-set purchase, the set's picture to drag and pinch (also the timeline capture's preview),
// and a season set whose ticked items are bought in one request.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"

struct UserShopSetInfo;
class QmMsgBox;
class QmUIChildWidgetAlign;
class QmUILayoutItem;
class QmUILayoutScrollView;
class QmUIUrlImageLoader;
class SeasonOffShopInfo;
namespace rt {
class Texture2D;
}
namespace rt::ui {
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
class UIWidget;
}  // namespace rt::ui

class QmUIWindowShopSetBuyInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowShopSetBuyInfo);
  QmUIWindowShopSetBuyInfo();

  rt::Ref<QmUILayoutScrollView> ShopSetItemLayout;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::ui::UISprite> m_SaleIconSprite;
  rt::Ref<rt::ui::UILabel> m_SaleValueLabel;
  rt::Ref<rt::ui::UISprite> m_TagIconSprite;
  rt::Ref<rt::ui::UILabel> m_TagIconNameLabel;
  rt::Ref<rt::ui::UISprite> m_PriceTypeIconSprite;
  rt::Ref<rt::ui::UILabel> m_PriceValueLabel;
  rt::Ref<rt::ui::UISprite> m_SaleLineSprite;
  rt::Ref<rt::ui::UILabel> m_SalePriceValueLabel;
  rt::Ref<QmUIChildWidgetAlign> m_PriceAlign;
  rt::Ref<rt::GameObject> m_BuyAllButton;
  std::shared_ptr<UserShopSetInfo> ShopSetInfo;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItemDatas;

  static QmUIWindowShopSetBuyInfo* Existing();
  void OpenSetBuyInfo(int32_t shopSetId);
  void SetBuyItem_UpdateLayoutScroll();
  // The sale period holds; otherwise box 7034, whose first button fetches the set goods again.
  bool IsAvailableSetGoods();
  void ShowLimitedPopup(int32_t itemId);
  static bool IsUpdateLayoutScroll(int32_t itemId);
  bool IsSUpdateLayoutScroll() const;
  void CloseShopSetBuyInfoWindow();
  void OnButton_SetItemBuy();
  void OnButton_ShowPreviewWindow();
  void OnButton_Close() { CloseShopSetBuyInfoWindow(); }
  // The price of the whole set, the sale taken off in single precision and rounded up.
  static int64_t SetPrice(const UserShopSetInfo& set);

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  // An item bought alone (its id) or the whole set (0): a limited one rebuilds the rows and
  // warns when some item can no longer be taken.
  void OnItemBought(int32_t itemId);

  std::shared_ptr<QmMsgBox> m_PayAsk, m_TimeOver;
  rt::ScopedConnection m_LimitedBuy;
};

class QmUIWindowShopSetPreview : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowShopSetPreview);
  QmUIWindowShopSetPreview();

  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  float SCALE_MIN_VALUE = 1;
  float SCALE_MAX_VALUE = 5;
  float MOVE_RANGE_X_VALUE = 500;
  float MOVE_RANGE_Y_VALUE = 500;
  rt::Ref<rt::ui::UITexture> Widget;

  void SetPreviewWindow(const std::string& previewResName);
  void SetFieldImage(const std::shared_ptr<rt::Texture2D>& texture);
  void OnMovePreview(float dx, float dy);
  void OnScalePreview(float delta);
  void CloseShopSetPreviewWindow();
  void OnButton_Close() { CloseShopSetPreviewWindow(); }

 protected:
  void OnShowBefore() override;
  void OnHideAfter() override;

 private:
  void Centre();
};

class QmUIWindowShopSeasonOffInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowShopSeasonOffInfo);
  QmUIWindowShopSeasonOffInfo();

  rt::Ref<QmUILayoutScrollView> ShopSeasonOffItemLayout;
  rt::Ref<rt::ui::UISprite> m_IconSprite;
  rt::Ref<rt::ui::UIToggle> m_SelectAllToggle;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItemDatas;
  int32_t SeasonSetId = 0;
  int32_t SaleRate = 0;
  bool IsSelectAll = false;
  std::vector<int32_t> SelectItemIdxList;

  static QmUIWindowShopSeasonOffInfo* Existing();
  void ShowSeasonOffInfo(const std::shared_ptr<SeasonOffShopInfo>& set);
  void OnToggleSeasonOffItem(bool selected, int32_t setItemIndex, int32_t fullPrice, int32_t currentPrice);
  void OnToggleSelectAll();
  void OnButton_BuySelectItems();
  // The success message for the items bought: the item's name for one, the set's otherwise.
  void MsgBuySelectItem(const std::vector<int32_t>& bought);
  void OnButton_Close() { CloseWindow(); }

 protected:
  void OnShowBefore() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  std::shared_ptr<SeasonOffShopInfo> m_Set;
  std::shared_ptr<QmMsgBox> m_PayAsk;
  // The purchase reply's items, heard from when the window is made.
  rt::ScopedConnection m_ItemsBought;
};
