#pragma once
// What the two promotion windows share: the widgets, the banner picture held while shown, the
// buy, close and skip-for-today buttons, and the steps that bring a banner up (its download, then
// the picture, the promoted item's price and the time left). QmPromotionWindowOf adds the record
// shown and what the buttons and labels do with it; each window keeps when and how it shows.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/util/qm_remain_seconds_watch.h"
#include "requests/qm_promotion_mgr_base.h"
#include "runtime/base/date_time.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui/windows/shop/qm_promotion_banner.h"

namespace rt::ui {
class UITexture;
}

class QmPromotionWindow : public QmUIWindow {
 public:
  QmPromotionWindow();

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
  std::shared_ptr<rt::Texture2D> m_LoadedTexture;
  bool m_bLoading = false;
  // The address whose picture this window holds a use of; empty when none.
  std::string m_ImageUrl;

  virtual void RefreshBuyCount() = 0;
  virtual void RefreshExpireDate() = 0;
  virtual void OnClick_Buy() = 0;
  virtual void OnClick_SkipToday() = 0;
  void OnClick_Close();

 protected:
  static void SetActive(const rt::Ref<rt::GameObject>& object, bool active);

  // Downloads the banner at url while the packet wait shows. *texture is the picture once it
  // ends; it stays empty when the picture cannot be had or the window went meanwhile (the
  // caller holds the window and checks it).
  rt::Routine LoadBanner(std::string url, std::shared_ptr<rt::Texture2D>* texture);
  // Puts up the loaded banner, the buy count, the time left (when expires) and, for goods, the
  // price of the item itemId. False, and nothing held, when the picture or the goods' item row
  // is missing. The window is not shown yet.
  bool PutBanner(std::shared_ptr<rt::Texture2D> texture, bool goods, int32_t itemId, bool expires);
  void ReleaseTexture();
  // "{0}/{1}": bought of the most that may be.
  void PutBuyCount(int32_t bought, int32_t most);
  void PutTimeLeft(rt::DateTime end);

  void OnUpdateUI() override;
  void OnHideAfter() override;

 private:
  QmUtil::RemainSecondsWatch timeLeftWatch_;
  bool timeLeftEnded_ = false;  // the end was reached when the time left was last written
};

// A promotion window over the records of Mgr (its Ptr): the record shown, its bought count and
// time left, the buy button (goods are bought through the manager; anything else only closes, and
// a link opens after) and skip-for-today (AddSkip on the manager, then close); while shown it
// follows the manager's bought counts.
template <class Mgr, void (Mgr::*AddSkip)(int32_t)>
class QmPromotionWindowOf : public QmPromotionWindow {
 public:
  using Ptr = typename Mgr::Ptr;

  Ptr m_data;

  void RefreshBuyCount() override {
    if (m_data) PutBuyCount(m_data->BuyCount(), m_data->MaxBuyCount());
  }
  void RefreshExpireDate() override {
    if (m_data && m_data->HasEndTime()) PutTimeLeft(m_data->EndTime());
  }
  void OnClick_Buy() override {
    const Ptr promotion = m_data;
    if (promotion && promotion->IsGoods()) {
      if (Mgr* manager = Mgr::Get()) manager->PurchasePromotion(promotion);
      return;
    }
    // Banners, links and kinds this client does not know only close.
    CloseWindow();
    if (promotion && promotion->IsLink()) QmOpenPromotionLink(promotion->LinkUrl());
  }
  void OnClick_SkipToday() override {
    if (m_data)
      if (Mgr* manager = Mgr::Get()) (manager->*AddSkip)(m_data->PromotionId());
    CloseWindow();
  }

 protected:
  // While shown, a bought count redraws.
  void OnShowBefore() override {
    QmPromotionWindow::OnShowBefore();
    ListenWhileShown(Mgr::OnBuyCountChanged().Connect([this] { RefreshBuyCount(); }));
  }
};
