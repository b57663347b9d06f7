#pragma once
// Buying on the market: the search window lists the sales of one item by other, unblocked
// players with a minimum-units filter and a way over to selling the item; the detail popup shows
// one sale with its seller and buys it behind the daily limit, the captcha, the gold and the
// dress-room space. Both open on the asks of their contexts (CDMarketSearch, CDMarketSearchDetail),
// heard from when they are made; the shown list follows its context's bought sales.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

struct UserBriefProfile;
struct UserMarketSale;
class QmUIBaseItemSlotInfo;
class QmUICaptcha;
class QmUILayoutGroup;
class QmUILayoutScrollView;
class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
class UIToggle;
}  // namespace rt::ui

class QmUIWindowMarketSearch : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowMarketSearch);
  QmUIWindowMarketSearch();

  using Sales = std::vector<std::shared_ptr<UserMarketSale>>;
  using Profiles = std::map<std::string, std::shared_ptr<UserBriefProfile>>;

  rt::Ref<QmUILayoutScrollView> MarketSearchLayoutScrollView;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItems;
  std::shared_ptr<QmUILayoutGroup> VerticalGroup;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> SearchItemDatas;
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  int32_t Offset = 0;
  int32_t ItemId = 0;
  bool IsRequest = false;
  bool IsMoveMarketReady = false;
  int32_t CurrentSearchCount = 0;
  // The filter chosen but not applied until the refresh (the one in force is the context's).
  int32_t ModifiedMinSearchCount = 1;

  static QmUIWindowMarketSearch* Existing();

  void ShowSearchProductWindow(int32_t itemId, const Sales& sales, const Profiles* salesProfileInfo, bool IsRefresh);
  bool SetMarketSearchList(const Sales& sales, const Profiles* salesProfileInfo, bool IsRefresh);
  void CheckSalesCount();
  void SetMinSearchCountToggle();
  void SetMinSearchCount(int32_t minSearchCount);
  bool MoveMarketReadyWindow(bool isSellItem);
  void UpdateByOrvikPurchase(const std::string& saleId);
  void ShowGetItemProcess(int32_t itemId, int32_t itemCount);
  void UpdateUIByItemChange();

  void OnButton_ShowItemInfo();
  void OnButton_RefreshSearch();
  void OnButton_Registration();
  void Return_MarketReadyWindow();
  void OnToggle_MinSearchCount();
  void OnButton_Close();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  rt::ScopedConnection itemsChanged_;  // the player's items changed (connected when made)
  rt::ScopedConnection showAsk_;
  rt::ScopedConnection itemBought_;
  rt::ScopedConnection readyHidden_;
  void LayOutRows();
  std::vector<rt::ui::UIToggle*> minSearchCountToggles;
  bool togglesCollected_ = false;
};

class QmUIWindowMarketSearchDetail : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowMarketSearchDetail);
  QmUIWindowMarketSearchDetail();

  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  rt::Ref<rt::Component> m_ItemObjectHandler;
  rt::Ref<rt::ui::UILabel> m_NickNameLabel, m_CountLabel, m_UnitPriceLabel, m_PriceLabel;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_DefaultProfileSprite;
  std::shared_ptr<UserMarketSale> CurrentSale;
  rt::Ref<QmUICaptcha> m_uiCaptcha;

  static QmUIWindowMarketSearchDetail* Existing();
  void ShowMarketSearchDetailWindow(const std::string& NickName, const std::string& ProfileUrl,
                                    const std::shared_ptr<UserMarketSale>& sale);
  void CaptchaSetting();
  void SetItemInfo(const std::shared_ptr<UserMarketSale>& sale);
  void OnButton_MarketProdectPurchase();
  void OnButton_ShowProfilePopup();
  void OnChange_Captcha();
  void OnButton_Close();

 protected:
  void OnAwakeUI() override;
  void OnHideAfter() override;

 private:
  rt::ScopedConnection showAsk_;
};
