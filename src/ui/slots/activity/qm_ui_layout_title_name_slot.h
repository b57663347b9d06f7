#pragma once
// One earned title of the achievement window's title tab: its medal, name and description, and
// the buttons that wear it or take it off.

#include <cstdint>
#include <memory>

#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
class CDAchievementInfo;

class QmUILayoutTitleNameSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutTitleNameSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(std::shared_ptr<CDAchievementInfo> info) : m_AchieveSetInfo(std::move(info)) {}
    // Whether the player wears this achievement's title now.
    void CheckUsingTitle();
    eQmIndicatorOption IndicatorOption() const { return m_IndicatorOption; }
    void SetIndicatorOption(eQmIndicatorOption option) { m_IndicatorOption = option; }
    const std::shared_ptr<CDAchievementInfo>& AchieveSetInfo() const { return m_AchieveSetInfo; }

    bool isUsingTile = false;
    eQmIndicatorOption m_IndicatorOption = eQmIndicatorOption::None;
    std::shared_ptr<CDAchievementInfo> m_AchieveSetInfo;
  };

  rt::Ref<rt::ui::UISprite> Slot_Body;
  rt::Ref<rt::ui::UILabel> Label_Title;
  rt::Ref<rt::ui::UILabel> Label_Info;
  rt::Ref<rt::ui::UISprite> Sprite_Medal;
  rt::Ref<rt::ui::UISprite> Sprite_Mark;
  rt::Ref<rt::GameObject> Btn_UseTitle;
  rt::Ref<rt::GameObject> Btn_UnUseTitle;
  int32_t mAchieveId = 0;
  bool isShowIndicator = false;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  void UpdateIndicator(const TIndicatorOption* optionSet = nullptr);
  void SpawnIndicator(eQmIndicatorOption option, const TIndicatorOption* optionSet);
  void DespawnIndicator();
  void SetTitleSlot(CDAchievementInfo& info);
  void CheckButtonUpdate(bool isUsing);
  void OnClickUse();
  void OnClickUnUse();
  // The title worn (0: none), told to the achievement window that lists the row while it shows.
  static rt::Sink<void(int32_t achievementId)> OnUseTitle();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
