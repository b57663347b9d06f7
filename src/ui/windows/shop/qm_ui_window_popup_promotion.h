#pragma once
// The in-game pop-up promotion window: the pop-up promotion manager runs ShowPopupPromotion for
// each of its banners in turn and waits for it. The routine waits for the banner picture, shows
// the price, the bought count and the time left, and ends once the window is hidden again; after
// a link it waits until the player is back in the screen where the banner appeared. A banner
// whose picture cannot be had, or whose item row is missing, is not shown.

#include <memory>
#include <string>

#include "requests/qm_popup_promotion_mgr.h"
#include "runtime/engine/object.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt {
class Texture2D;
}
namespace rt::ui {
class UILabel;
class UISprite;
class UITexture;
}  // namespace rt::ui

class QmUIWindowPopupPromotion : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupPromotion);
  QmUIWindowPopupPromotion();

  rt::Ref<rt::GameObject> m_ExpireDateRoot;
  rt::Ref<rt::GameObject> m_BtnBuy;
  rt::Ref<rt::GameObject> m_BtnConfirm;
  rt::Ref<rt::GameObject> m_BuyCount;
  rt::Ref<rt::ui::UITexture> m_Texture;
  bool m_TextureMakePixelPerfect = false;
  rt::Ref<rt::ui::UILabel> m_LabelPrice;
  rt::Ref<rt::ui::UISprite> m_SpritePrice;
  rt::Ref<rt::ui::UILabel> m_ExpireDateLabel;
  rt::Ref<rt::ui::UILabel> m_BuyCountLabel;
  QmPopupPromotionPtr m_data;
  std::shared_ptr<rt::Texture2D> m_LoadedTexture;
  // The UI mode current when the banner showed.
  eQmUIMode m_curUIMode = eQmUIMode::None;
  bool m_bLoading = false;
  // The address whose picture this window holds a use of; empty when none.
  std::string m_ImageUrl;

  // The window existing, shown or not; none before it was made (asking must not make it).
  static QmUIWindowPopupPromotion* Existing();

  // Ends when the banner is not to be shown, or once its window has hidden again (after a
  // link: once the player is back in the remembered or the default mode).
  rt::Routine ShowPopupPromotion(QmPopupPromotionPtr data);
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

// Installs the window as the pop-up promotion manager's window.
void QmInstallPopupPromotionWindow();
