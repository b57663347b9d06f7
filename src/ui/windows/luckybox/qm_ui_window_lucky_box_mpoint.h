#pragma once
// The M-point exchange of a lucky box: the list of its goods with the points each costs by its
// grade, and the confirmation of one goods (its icon, rarity effect, amount or price badge and
// the points it takes). The exchange itself and its result are the manager's.

#include <cstdint>
#include <memory>

#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt {
class GameObject;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_LBGoods;
}
class QmLuckyBoxData;
class QmUIChildWidgetAlign;
class QmUIItemIcon;
class QmUILayoutDrawItem;
class QmUILayoutScrollView;

class QmUIWindowLuckyBoxMPointInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLuckyBoxMPointInfo);
  QmUIWindowLuckyBoxMPointInfo();

  rt::Ref<QmUILayoutScrollView> m_itemScrollView;
  rt::Ref<rt::ui::UILabel> m_luckyBoxNameLabel;
  rt::Ref<rt::ui::UILabel> m_userMPointLabel;

  const std::shared_ptr<QmLuckyBoxData>& luckyBoxData() const { return m_luckyBoxData; }
  void ShowMPointInfo(std::shared_ptr<QmLuckyBoxData> box);
  void UpdateLayoutScroll();
  // A row's exchange: the confirmation when the player's points reach its price, else a notice.
  void OnExchangeRow(QmUILayoutDrawItem* row);
  void OnButton_Close() { CloseWindow(); }

 protected:
  void OnAwakeUI() override;
  void OnHideAfter() override;

 private:
  std::shared_ptr<QmLuckyBoxData> m_luckyBoxData;
};

class QmUIWindowLuckyBoxMPointChange : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLuckyBoxMPointChange);
  QmUIWindowLuckyBoxMPointChange();

  rt::Ref<rt::ui::UILabel> m_userMPointLabel, m_itemNameLabel, m_itemChangeDescLabel;
  rt::Ref<rt::GameObject> m_eff_SRareObject, m_eff_RareObject;
  rt::Ref<rt::ui::UILabel> m_amountLabel, m_priceLabel;
  rt::Ref<rt::ui::UISprite> m_priceIconSprite;
  rt::Ref<QmUIItemIcon> m_itemIcon;
  rt::Ref<QmUIChildWidgetAlign> m_badgeAmountAlign, m_badgePriceAlign;
  const Quenmar::GameData::DBC_LBGoods* m_dbcGoods = nullptr;
  int32_t m_MPoint = 0;

  // Nothing without goods, a positive price and the goods' item row.
  void ShowMPointChange(const Quenmar::GameData::DBC_LBGoods* goods, int32_t mPoint);
  void OnButton_Change();
  void OnButton_Close() { CloseWindow(); }
};
