#pragma once
// One pet in detail (window type Pet_popup_info): the pet on a stage, its level, affinity and
// buffs from the pet-data context, and the evolve, take-along, store and rename buttons. From the
// evolution window it previews the pet a step further; closing the preview restores the data of
// the pet as it is.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"

class CDPet;
class QmMsgBox;
class QmObjectHandler;
class QmUILayoutScrollView;
namespace rt::ui {
class UIButton;
class UILabel;
}

class QmUIWindowPetPopupInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPetPopupInfo);
  static constexpr float kAngrySeconds = 8.0f;

  QmUIWindowPetPopupInfo();
  ~QmUIWindowPetPopupInfo() override;

  rt::Ref<QmObjectHandler> PetObjectHandler;
  rt::Ref<QmUILayoutScrollView> BuffItemListLayout;
  rt::Ref<rt::ui::UIButton> PetEvolutionBtn;
  // Which pet it is and how far it has grown.
  rt::Ref<rt::ui::UILabel> PetNameLabel, PetLevelLabel, PetAffinityLabel;

  void SetInfo(const std::shared_ptr<CDPet>& cdPet);
  void SetInfoByEvolution(const std::shared_ptr<CDPet>& cdPet, int32_t addEvolutionStep);
  void OnEndRenamePet(const std::string& changedPetName);
  void ClearLayoutScrollView(bool withDrawItem);
  int32_t AddEvolutionStep() const { return mAddEvolutionStep; }
  // The pet the popup was opened for, while the pet data holds it (none for a pet the data
  // could not take, which has no pet-table row).
  std::shared_ptr<CDPet> ShownPet() const;
  bool IsAngryCheckRunning() const { return m_angryCheck; }
  int32_t AngryPlayCount() const { return m_angryPlays; }

  void OnEvolution();
  void OnEquip();
  void OnStorage();
  void OnRenamePet();
  // The template's close control.
  void OnButton_Close() { CloseWindow(); }
  void SetEquip(const std::shared_ptr<CDPet>& pet);
  void SetStorage(const std::shared_ptr<CDPet>& pet);

 protected:
  // A renamed pet ends the rename (CDPetCare) while the popup shows.
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;
  void ShowPetTexts();

 private:
  void Open(const std::shared_ptr<CDPet>& cdPet, int32_t addEvolutionStep);
  void CheckPlayPetAngry();
  void StopAngry() { m_angryCheck = false; }

  int32_t mAddEvolutionStep = 0;
  std::weak_ptr<CDPet> m_askedPet;
  int32_t m_angryPlays = 0;
  // The angry check: while it runs, an angry pet plays its angry animation every 8 s.
  bool m_angryCheck = false;
  float m_angryElapsed = 0;
  std::shared_ptr<QmMsgBox> m_confirmBox;
};
