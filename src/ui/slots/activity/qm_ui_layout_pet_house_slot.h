#pragma once
// The pet house rows: one place of the house (the equipped pet, a stored pet, a caught pet not
// yet put away, or an empty place), with the selection the house window's group feeding uses;
// the main variant adds the pet's level and friendship. The selection lives in the record, so it
// survives scrolling; a pet away on the air-balloon expedition can be neither selected nor
// touched.

#include <functional>
#include <memory>

#include "ui_base/kit/qm_ui_layout.h"

class CDPet;
class QmObjectHandler;
class QmUIChildWidgetAlign;
namespace rt::ui {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace rt::ui

class QmUILayoutPetHouseSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutPetHouseSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  // Also the record of the main variant.
  class SlotData : public QmUILayoutItem::DrawData {
   public:
    explicit SlotData(std::shared_ptr<CDPet> pet, std::function<bool()> isFeeding = nullptr);
    void SetPet(std::shared_ptr<CDPet> pet) { m_pet = std::move(pet); }
    // Given by the pet house that lists the row: whether it is choosing pets to feed together
    // (the row then shows its selection box). None: no feeding is under way.
    std::function<bool()> isFeeding;
    bool IsFeeding() const { return isFeeding && isFeeding(); }
    bool IsSelect() const { return m_isSelect; }
    // Stays false without a pet, while its food cool time runs or while it is on the expedition.
    void SetIsSelect(bool select);
    bool ToggleSelection();

    std::shared_ptr<CDPet> m_pet;

   private:
    bool m_isSelect = false;
  };

  enum class eExploreState : int32_t { None = 0, Exploring = 1, Complete = 2 };

  // The equipped pet's group.
  rt::Ref<rt::GameObject> m_togetherWidget;
  rt::Ref<rt::ui::UILabel> m_togetherNameLabel, m_togetherEvolutionLabel;
  rt::Ref<rt::ui::UISprite> m_togetherGradeIcon;
  rt::Ref<rt::GameObject> m_togetherCheckIcon, m_togetherLockIcon, m_togetherCoolTimeFoodIcon;
  rt::Ref<QmUIChildWidgetAlign> m_togetherAlign;
  rt::Ref<QmObjectHandler> m_togetherPetObjHandler;
  // A stored pet's group.
  rt::Ref<rt::GameObject> m_invenWidget;
  rt::Ref<rt::ui::UILabel> m_invenNameLabel, m_invenEvolutionLabel;
  rt::Ref<rt::ui::UISprite> m_invenGradeIcon;
  rt::Ref<rt::GameObject> m_invenLockIcon, m_invenCoolTimeFoodIcon;
  rt::Ref<QmUIChildWidgetAlign> m_invenAlign;
  rt::Ref<QmObjectHandler> m_invenPetObjHandler;
  // The caught pet's put-away group, the empty place, the expedition marks and the selection box.
  rt::Ref<rt::GameObject> m_storageWidget, m_emptySlotWidget, m_completeExplore, m_exploring;
  rt::Ref<rt::GameObject> m_invenCheckBox, m_invenCheckIcon;

  bool IsSelectMode() const { return m_isSelectMode; }
  void SetIsSelectMode(bool on);
  eExploreState ExploreState() const { return m_exploreState; }

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  // Called again by the windows after the record's pet changed.
  virtual void SetPetInfo(const CDPet* pet);
  void UpdateCheckIcon();
  bool ToggleSelection();
  void SetSelection(bool select);
  // Keeps the pet just caught in the house.
  void OnButton_Storage();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Update() override;

 private:
  bool m_isSelectMode = false;
  eExploreState m_exploreState = eExploreState::None;
};

class QmUILayoutPetHouseMainSlot : public QmUILayoutPetHouseSlot {
 public:
  RT_DESCRIBED(QmUILayoutPetHouseMainSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  rt::Ref<rt::ui::UIProgressBar> m_progressBarGFGage;
  rt::Ref<rt::ui::UISprite> m_spriteLikeState;
  rt::Ref<rt::ui::UILabel> m_labelLikeState_Bad, m_labelLikeState_Good, m_labelLikeValue, m_labelLevel;

  void SetPetInfo(const CDPet* pet) override;
};
