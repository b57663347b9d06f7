#pragma once
// Posting a new own request (window type Request_Ready): for one item the player sets how many
// are wanted and the unit price offered (two sliders, plus and minus, five price steps), sees
// the popular price of recent requests, the reward, the commission and the total, and signs the
// request up behind the gold check. The values live in CDRequestReady. The count and price sent
// are the ones the confirmation showed; the server prices the commission itself.

#include <cstdint>

#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"

class QmUIBaseItemSlotInfo;
namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
class UISlider;
}  // namespace rt::ui

class QmUIWindowRequestReady : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRequestReady);
  QmUIWindowRequestReady();
  static QmUIWindowRequestReady* Existing();

  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  rt::Ref<rt::Component> m_ItemObjectHandler;
  rt::Ref<rt::ui::UILabel> m_ItemCountLabel;
  rt::Ref<rt::ui::UISlider> m_CountSlider, m_PriceSlider;
  // The five price-step buttons' on-state objects (1, 10, 100, 1000, 10000).
  rt::Ref<rt::GameObject> m_1UnitToggledObject, m_10UnitToggledObject, m_100UnitToggledObject,
      m_1000UnitToggledObject, m_10000UnitToggledObject;
  int32_t CurrentItemId = 0;

  void ShowRequestReadyWindow(const Quenmar::GameData::DBC_ItemData* item);
  void RequestRecentRequestSaleSummary();
  int32_t GetCurrentCount() const;
  int32_t GetCurrentPrice() const;
  // The player cannot pay more than the lowest price: the price stays at the minimum with the
  // slider there, and its controls do nothing.
  bool IsPriceLocked() const;

  void OnChange_CountValue();
  void OnChange_PriceValue();
  void OnButton_AddCountValue();
  void OnButton_MinusCountValue();
  void OnButton_AddPriceValue();
  void OnButton_MinusPriceValue();
  void OnButton_PriceChangeUnit_One();
  void OnButton_PriceChangeUnit_Ten();
  void OnButton_PriceChangeUnit_Hundred();
  void OnButton_PriceChangeUnit_Thousand();
  void OnButton_PriceChangeUnit_TenThousand();
  void OnButton_SetRecentPrice();
  void OnButton_ShowItemInfo();
  void OnButton_Request_Signup();
  void OnButton_Close();

 private:
  void SetItemInfo(const Quenmar::GameData::DBC_ItemData* item);
  void SetCountSlider(const Quenmar::GameData::DBC_ItemData& item);
  void SetPriceSlider(const Quenmar::GameData::DBC_ItemData& item, bool keepPrice);
  void UpdateByChangeCount();
  void CheckSalesCount();
  void SetPriceChangeUnit(int32_t unit);
  // Sets a slider from code without its change handler answering.
  void SetSliderQuietly(rt::ui::UISlider* slider, float value);
  bool quiet_ = false;
};
