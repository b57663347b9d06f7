#pragma once
// The buy-and-place bar (window type Shop_Edit_Bottom): the count slider with plus and minus,
// the price and deco information; each count step places or removes one copy on the working
// field. After a purchase it decides whether the same goods can be bought again.

#include <cstdint>
#include <optional>

#include "runtime/base/signal.h"
#include "runtime/engine/routine.h"
#include "context/edit/cd_shop_edit_bottom.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UISlider;
}
namespace Quenmar::GameData {
class DBC_ShopGoods;
}
class QmUIShopSlotInfo;
enum class Goods_BuyPlaceType : int32_t;

class QmUIWindowShopEditBottom : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowShopEditBottom);
  QmUIWindowShopEditBottom();
  ~QmUIWindowShopEditBottom() override;

  static constexpr int32_t kItem_Put_Deco_Failed = 7092;
  static constexpr int32_t kItem_Put_Deco_Penalty_Failed = 7202;
  static constexpr int32_t kShop_Buy_Limit_Deco = 7036;
  static constexpr int32_t kShop_Buy_Limit_Over = 7037;
  static constexpr int32_t kShop_Buy_Limit_Share = 7038;

  rt::Ref<QmUIShopSlotInfo> m_ShopSlotInfo;
  rt::Ref<rt::ui::UISlider> m_CountSlider;
  rt::Ref<rt::Object> m_CurrentAttachObject;
  float SliderValuePerCount = 0;
  bool IsOnlyValueChange = false;
  bool IsFindNearCoord = true;

  // Sets the bar up for the goods and places the first copies; false refuses the mode.
  bool SetShopEditBottom(const Quenmar::GameData::DBC_ShopGoods* goods);
  int32_t StartCheckPrevHarvestInfo(int32_t maxBuyCount);
  bool AddAttachObject(bool isStart, bool isSetPrevCoord, int32_t coordX, int32_t coordY);
  std::optional<QmHarvestEntity> GetPrevHarverstInfoByIdx(int32_t idx) const;
  int32_t GetCurrentBuyCount() const;
  bool SetSliderValueByCount(int32_t count);
  void UpdateEditInfo(int32_t count);
  void UpdateShopInfo();
  void OnButton_AddCount();
  void OnButton_MinusCount();
  void OnChange_Slider();
  // After a purchase: the ring opens again for the same goods when one more can be bought.
  bool CheckContinueShopEditBuy(int32_t shopId, bool isAfterBuy);
  static rt::Routine _ShowCircleUI(const Quenmar::GameData::DBC_ShopGoods* goods, Goods_BuyPlaceType buyPlaceType,
                                   bool isFirstSetting);
  // One unit's price as the bar shows it (after the discount): what the purchase sends.

  static QmUIWindowShopEditBottom* Current();

 protected:
  void OnAwakeUI() override;
  void OnUpdateUI() override;

 private:
  float SliderValue() const;
  void SetSliderValue(float value);

  rt::ScopedConnection m_ContinueBuyAsk;  // CDShopEditBottom::ContinueBuyAsk, from when it is made
  rt::ScopedConnection m_SetGoodsAsk;     // CDShopEditAsks, from when it is made
};
