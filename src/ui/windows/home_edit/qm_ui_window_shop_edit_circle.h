#pragma once
// Buy-and-place (window type Menu_Focus_Edit_4B, UI mode Shop_Edit): a goods bought in the shop
// is first placed on the home field as copies on the working copies of kind ShopEdit; the ring
// follows the copy being placed with flip, item info, cancel and purchase, and owns the mode's
// start and end. The bottom bar (qm_ui_window_shop_edit_bottom) holds the count.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UIButton;
}
namespace Quenmar::GameData {
class DBC_ShopGoods;
}
enum class Goods_BuyPlaceType : int32_t;
struct ContinuousBuyGoods;

class QmUIWindowShopEditCircle : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowShopEditCircle);
  QmUIWindowShopEditCircle();
  ~QmUIWindowShopEditCircle() override;

  rt::Ref<rt::ui::UIButton> FlipButton, InfoButton, ConfirmButton, CancelButton;
  bool isShow = false;
  // Buy-and-place is running: the object registry opens no object ring, the edit bar takes no focus.
  static inline bool IsShopEdit = false;
  const Quenmar::GameData::DBC_ShopGoods* ShopGoodsData = nullptr;
  Goods_BuyPlaceType BuyPlaceType{};

  void ShowCircleUI(const Quenmar::GameData::DBC_ShopGoods* goods, Goods_BuyPlaceType buyPlaceType, bool isFirstSetting);
  // Ends buy-and-place and removes every placed copy.
  void HideCircleUI();
  // False (purchase disabled) once the deco penalty rate reached its maximum.
  bool IsCheckDecoPenaltyRateMax();
  void DeleteCurrentAttachObject();
  void OnButton_ShowItemInfo();
  void OnButton_Cancel();
  void OnButton_Flip();
  void OnButton_Purchase();
  // The purchase once the price is confirmed: the placed copies go out in one request.
  void OnPurchaseProcess();
  // One entry per placed copy, in placing order, priced at the total the player confirmed.
  static std::optional<std::vector<std::shared_ptr<ContinuousBuyGoods>>> PurchaseEntries(
      const Quenmar::GameData::DBC_ShopGoods* goods);

  static QmUIWindowShopEditCircle* Current();
  // A shop row's placement purchase: the circle starts placing the goods' object (what the shop
  // windows give their rows' records).
  static void StartPlacing(const Quenmar::GameData::DBC_ShopGoods* goods, Goods_BuyPlaceType buyPlaceType);

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  void SetButtons();

  rt::ScopedConnection m_EndAsk;  // CDShopEditBottom::EndAsk, from when it is made
};
