#pragma once
// The pet rows of the air-balloon main window: one pet of the pet house with its level,
// evolution, grade, friendship and whether it is picked for the crew.

#include <memory>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

class CDPet;
namespace rt::ui {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace rt::ui

class QmUILayoutExplorePetSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutExplorePetSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    SlotData(std::shared_ptr<CDPet> pet, bool isStarPet) : m_pet(std::move(pet)), m_isStarPet(isStarPet) {}
    void SetPet(std::shared_ptr<CDPet> pet) { m_pet = std::move(pet); }
    std::shared_ptr<CDPet> m_pet;
    bool m_isStarPet = false;  // the season's special pet
  };

  rt::Ref<rt::GameObject> m_petInfoWidget, m_petEmptyWidget;  // not driven by the row
  rt::Ref<rt::ui::UISprite> m_starPetIcon;
  rt::Ref<rt::ui::UILabel> m_petLevel, m_petName, m_petEvolutionLv;
  rt::Ref<rt::ui::UISprite> m_petGradeIcon;
  rt::Ref<rt::ui::UILabel> m_gfPoint, m_gfState_Bad, m_gfState_Good;
  rt::Ref<rt::ui::UIProgressBar> m_gfProgressBar;
  rt::Ref<rt::ui::UISprite> m_gfIcon, m_selectIcon, m_gfNeedIcon;
  rt::Ref<rt::Component> m_petHandler;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void OnDespawnedDrawItem() override;
  // Whether the shown air-balloon window's crew holds the pet (none shown: no).
  static rt::Sink<bool(const CDPet* pet)> OnAskChosen();
  // Called again by the main window after a pet of its list changed.
  void SetPetInfo(const CDPet* pet);
  void UpdateGFPoint(const CDPet* pet);
  void UpdateCheckIcon(bool show);

 private:
  void Clear();
};
