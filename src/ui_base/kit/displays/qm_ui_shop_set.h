#pragma once
// Three shop widgets: the banner of a shop set (sale days, and by the set's kind the total deco
// points of a furniture set or the buffs of an avatar set with a live avatar wearing it), the
// touch surface over the set preview picture (drags move it, the wheel and pinches zoom it),
// and one tab of the shop window's tab strip.

#include <cstdint>
#include <vector>

#include "gamedata/tables/ref_kinds.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/object.h"
#include "ui_base/kit/qm_ui_list_view.h"

namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
class UIWidget;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ShopInfo;
}
struct UserShopSetInfo;
class QmUIBuffInfo;

class QmUIShopSetBannerInfo : public rt::Component {
 public:
  RT_DESCRIBED(QmUIShopSetBannerInfo);
  rt::Ref<rt::ui::UIWidget> m_BuffWidget, m_DecoWidget, m_SalesDayWidget, m_HairAccDyeWidget, m_NullWidget;
  std::vector<rt::Ref<QmUIBuffInfo>> m_BuffSlots;
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UILabel> m_DecoLabel, m_DateUpperLabel, m_DateUnderLabel;

  void SettingSetBannerInfo(const UserShopSetInfo* userShopSetInfo, rt::ui::UIPanel* ParentPanel);
  bool SettingBuff(int32_t shopSetId);
  void SettingCharacter(int32_t shopSetId, rt::ui::UIPanel* ParentPanel);
  bool IsAbleHairAccDye(int32_t shopSetId) const;
  int32_t GetTotalDecoPoint(int32_t shopSetId) const;
};

class QmUIShopSetPreviewCtrl : public rt::Component {
 public:
  RT_DESCRIBED(QmUIShopSetPreviewCtrl);
  float scrollWheelValue = 0.1f;
  float scrollWheelFactor = 1;
  float touchDist = 0;

  void OnDrag(rt::Vector2 delta);
  void OnScroll(float delta);
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
  // A drag or a zoom of any preview control: every set preview that shows (the shop's, the
  // timeline capture's) hears it while it shows.
  static rt::Sink<void(rt::Vector2 delta)> OnAnyDrag();
  static rt::Sink<void(float amount)> OnAnyZoom();

 protected:
  void Update() override;

 private:
  void Zoom(float amount);
};

class QmUIShopTabSlot : public QmUIListViewItem {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIShopTabSlot);
  using Ref_IconTagType = Quenmar::GameData::Ref_IconTagType;
  rt::Ref<rt::ui::UILabel> m_TabName, m_OffTabName;
  rt::Ref<rt::ui::UISprite> m_TabIconSprite, m_OffTabIconSprite, m_TagSprite, m_OffTagSprite;
  rt::Ref<rt::ui::UILabel> m_TagNameLabel, m_OffTagNameLabel;
  const Quenmar::GameData::DBC_ShopInfo* m_ShopInfo = nullptr;

  void SetShopTabSlot(const Quenmar::GameData::DBC_ShopInfo* item);
  int32_t TabID() const;
  static Ref_IconTagType SetTagType(Ref_IconTagType currentIconTag, Ref_IconTagType IconTag, int32_t ItemId);
};
