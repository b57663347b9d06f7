#pragma once
// What the three request board rows share (own, friend and NPC requests): the requested item,
// the owned/needed count, the reward, the waiting bar and the indicator. A click goes to the
// kind's own handler.

#include <cstdint>
#include <memory>

#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
class UIPanel;
class UIProgressBar;
class UISprite;
}  // namespace rt::ui
class CDRequestItem;

class QmUILayoutRequestBaseSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutRequestBaseSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class RequestSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit RequestSlotData(std::shared_ptr<CDRequestItem> request) : cdRequestItem(std::move(request)) {}
    // The requested item's row, looked up on first use.
    const Quenmar::GameData::DBC_ItemData* ItemData();
    eQmIndicatorOption IndicatorOption() const { return m_IndicatorOption; }
    void SetIndicatorOption(eQmIndicatorOption option) { m_IndicatorOption = option; }

    std::shared_ptr<CDRequestItem> cdRequestItem;
    const Quenmar::GameData::DBC_ItemData* m_ItemData = nullptr;
    eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
  };

  // Count texts: enough, enough while the board's count event runs, the owned count when short,
  // the needed count when short (and the plain count of an own request).
  static constexpr const char* kColorEnough = "[6c9231FF]";
  static constexpr const char* kColorEnoughEvent = "[e88414FF]";
  static constexpr const char* kColorShortOwned = "[d46a64FF]";
  static constexpr const char* kColorShortNeeded = "[ad8b81FF]";

  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<rt::ui::UISprite> m_ItemIconSprite;
  rt::Ref<rt::ui::UISprite> m_SkinColorBGLayerA;
  rt::Ref<rt::ui::UISprite> m_SkinColorBGLayerB;
  rt::Ref<rt::ui::UISprite> m_ItemBGSprite;
  rt::Ref<rt::ui::UILabel> m_RequestItemCountLabel;
  rt::Ref<rt::ui::UILabel> m_Gold_RewardLabel;
  rt::Ref<rt::ui::UISprite> m_IsDoneSprite;
  rt::Ref<rt::ui::UIPanel> ParentRect;
  rt::Ref<rt::ui::UIProgressBar> m_WaitProgressBar;
  rt::Ref<rt::ui::UILabel> m_WaitRemainLabel;
  rt::Ref<rt::ui::UILabel> m_WaitPassPriceLabel;
  bool isShowIndicator = false;

  std::shared_ptr<RequestSlotData> MyRequestData() const;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  void Update() override;
  void OnClick() override;
  void OnDrawItemClick();
  void UpdateIndicator(const TIndicatorOption* tutorialOption = nullptr);

  virtual void SetRequestSlot(RequestSlotData& data);
  virtual void SetRequestCountInfo(RequestSlotData& data);
  virtual void SetIsDoneSprite(RequestSlotData& data);
  virtual void SetRewardValue(RequestSlotData& data);
  // Each kind acts on its own; the shared row has no action of its own.
  virtual void OnClickRequestSlot(RequestSlotData& data) { (void)data; }

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  // The friend and NPC rows' tap on a waiting request: pay cash to end the wait.
  void PassWaitTimeRequest();
  // Queues the reset of the row's request.
  static void QueueResetRequest(const std::shared_ptr<CDRequestItem>& request, bool useCash);
  // An empty own-request row (the user row answers); it shows no item.
  virtual bool IsSignUpRecord(RequestSlotData& data) { (void)data; return false; }
  void RemoveItemModel();
  void ShowItem(RequestSlotData& data);
  void RefreshAnchors(rt::Component* widget);
};
