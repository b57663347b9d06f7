#pragma once
// The event-sale offer window: one offer at a time, shown by the cash promotion manager after
// login, after a level-up or from the offer list. It waits for the banner picture, shows the
// price, the bought count against the maximum and the time left, and hands buying and
// skip-for-today to the manager. An offer whose picture cannot be had, or whose item row is
// missing, is not shown.

#include <memory>
#include <string>

#include "requests/qm_cash_promotion_mgr.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt {
class Texture2D;
}
namespace rt::ui {
class UILabel;
class UISprite;
class UITexture;
}  // namespace rt::ui

class QmUIWindowCashPromotion : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowCashPromotion);
  QmUIWindowCashPromotion();

  rt::Ref<rt::GameObject> m_ExpireDateRoot;
  rt::Ref<rt::GameObject> m_BtnBuy;
  rt::Ref<rt::GameObject> m_BtnConfirm;
  rt::Ref<rt::GameObject> m_BuyCount;
  rt::Ref<rt::GameObject> m_BtnSkipToday;
  rt::Ref<rt::ui::UITexture> m_Texture;
  bool m_TextureMakePixelPerfect = false;
  rt::Ref<rt::ui::UILabel> m_LabelPrice;
  rt::Ref<rt::ui::UISprite> m_SpritePrice;
  rt::Ref<rt::ui::UILabel> m_ExpireDateLabel;
  rt::Ref<rt::ui::UILabel> m_BuyCountLabel;
  QmCashPromotionPtr m_data;
  std::shared_ptr<rt::Texture2D> m_LoadedTexture;
  bool m_bLoading = false;
  // The address whose picture this window holds a use of; empty when none.
  std::string m_ImageUrl;

  // The window existing, shown or not; none before it was made (asking must not make it).
  static QmUIWindowCashPromotion* Existing();
  static bool IsGoods(eCashPromotionPurchaseType type);

  // Ends once the window is shown, or at once when the offer is not to be shown.
  rt::Routine ShowCashPromotion(QmCashPromotionPtr data, bool isLoginPopup);
  void RefreshBuyCount();
  void RefreshExpireDate();
  void OnClick_Buy();
  void OnClick_Close();
  void OnClick_SkipToday();

 protected:
  void OnUpdateUI() override;
  void OnHideAfter() override;

 private:
  void ReleaseTexture();
};
