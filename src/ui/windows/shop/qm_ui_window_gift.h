#pragma once
// Gifts to the friend whose home is visited: the gift shop (UI mode Shop_Gift) lists the gift
// offers on sale, the gift popup takes a short message and sends the gift, and the history
// pages through the gifts the player has sent, twenty at a time.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"

struct GetPresentHistoryRes;
class QmUIItemIcon;
class QmUILayoutDrawItem;
class QmUILayoutGroup;
class QmUILayoutItem;
class QmUILayoutScrollView;
enum class eQmLayoutEvent : int32_t;
namespace Quenmar::GameData {
class DBC_PresentShopInfo;
}
namespace rt::ui {
class UIInput;
class UILabel;
class UIPanel;
}  // namespace rt::ui

class QmUIWindowGiftShop : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGiftShop);
  QmUIWindowGiftShop();
  static constexpr int32_t kGiftTab = 401;

  rt::Ref<QmUILayoutScrollView> m_SlotLayout;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_ItemDatas;
  std::vector<const Quenmar::GameData::DBC_PresentShopInfo*> m_dbcPresentShoplist;
  rt::Ref<rt::ui::UIPanel> ClippingRect;

  static QmUIWindowGiftShop* Existing();
  void UpdateLayoutScroll();
  void OnButton_ShowTermsWebPage();
  void OnButton_Close();

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
};

class QmUIWindowPopupGiftWrite : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupGiftWrite);
  QmUIWindowPopupGiftWrite();
  // UTF-16 units a gift message may hold.
  static constexpr int kMessageLimit = 30;

  rt::Ref<rt::ui::UIInput> InputContent;
  rt::Ref<QmUIItemIcon> ItemIcon;
  const Quenmar::GameData::DBC_PresentShopInfo* m_dbcPresent = nullptr;
  rt::Ref<rt::ui::UILabel> MsgLength;

  static QmUIWindowPopupGiftWrite* Existing();
  void SetGiftItem(const Quenmar::GameData::DBC_PresentShopInfo* offer);
  void OnChange_Input();
  void OnClickPresent();
  void OnButton_Close();

 protected:
  void OnShowAfter() override;
};

class QmUIWindowGiftHistory : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGiftHistory);
  QmUIWindowGiftHistory();

  rt::Ref<QmUILayoutScrollView> LayoutScrollView;
  std::shared_ptr<QmUILayoutGroup> VerticalGroup;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_ItemDatas;
  int32_t offset = 0;
  int32_t limit = 20;
  bool bPaging = false;
  rt::Ref<rt::ui::UIPanel> ClippingRect;
  // The list's margins around the rows (editor values).
  int32_t TopSpace = 0, BottomSpace = 0, LeftSpace = 0, RightSpace = 0;

  static QmUIWindowGiftHistory* Existing();
  void AddHistoryData(const GetPresentHistoryRes& page);
  void OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);
  void OnButton_Close();

 protected:
  void OnShowBefore() override;
  void OnHideAfter() override;

 private:
  void RequestPage();
  // The history pages, heard from the window's making on.
  rt::ScopedConnection pageHeard_;
};
