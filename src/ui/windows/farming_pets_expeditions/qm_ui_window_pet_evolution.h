#pragma once
// Evolving a pet at its top level. The ready window (Pet_Evolution_Ready, mode 58) shows the pet
// at its step and the next, the buffs the next step brings, the materials against the player's
// stock and the evolve button; the result window (Pet_Evolution_Result, mode 59) shows the old
// form for a while (the back key held meanwhile), then the new one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/math/color.h"
#include "runtime/engine/object.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

class CDPet;
class QmMsgBox;
class QmObjectHandler;
class QmUIBaseItemSlotInfo;
class QmUILayoutScrollView;
namespace rt {
class GameObject;
}
namespace rt::ui {
class UIButton;
}

class QmUIWindowPetEvolutionReady : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPetEvolutionReady);
  QmUIWindowPetEvolutionReady();
  ~QmUIWindowPetEvolutionReady() override;

  rt::Ref<QmObjectHandler> PrevPetObjectHandler, NextPetObjectHandler;
  rt::Ref<QmUILayoutScrollView> BuffItemListLayout;
  std::vector<rt::Ref<QmUIBaseItemSlotInfo>> MaterialItemSlotList;
  rt::Color MaterialEnoughColor = rt::Color::White();
  rt::Color MaterialLackColor = rt::Color::White();
  rt::Ref<rt::ui::UIButton> m_PetEvolutionButton;

  const std::shared_ptr<CDPet>& pet() const { return mPet; }
  void UpdateLayoutScroll();
  void UpdateMetarialSlot();
  void SetEnablePetEvolutionButton();
  void ClearLayoutScrollView(bool withDrawItem);

  void OnBtn_PetEvolution();
  void OnBtn_PrevPetInfo();
  void OnBtn_NextPetInfo();
  void OnBtn_MaterialTooltip(QmUIBaseItemSlotInfo* itemSlotInfo, rt::GameObject* go);
  void OnBtn_MaterialTooltip_01() { MaterialTooltipAt(0); }
  void OnBtn_MaterialTooltip_02() { MaterialTooltipAt(1); }
  void OnBtn_MaterialTooltip_03() { MaterialTooltipAt(2); }
  void OnBtn_MaterialTooltip_04() { MaterialTooltipAt(3); }

 protected:
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void MaterialTooltipAt(size_t index);
  void QueueEvolve();

  std::shared_ptr<CDPet> mPet;
  std::shared_ptr<QmMsgBox> m_confirmBox;
};

class QmUIWindowPetEvolutionResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPetEvolutionResult);
  QmUIWindowPetEvolutionResult();
  ~QmUIWindowPetEvolutionResult() override;

  rt::Ref<QmObjectHandler> PetObjectHandler;
  float PetChangeDuration = 5.0f;
  std::string PetChangeAni = "Pet_happy01";

  // Called by the evolution reply: the pet at the step it had before.
  void SetInfo(int32_t petId, int32_t petEvolutionStep);
  void PlayPetAnimation(const std::string& status, bool force);
  void OnButton_Confirm();
  bool IsChanging() const { return m_changeRemain > 0; }
  int32_t PetId() const { return mPetId; }
  int32_t PetEvolutionStep() const { return mPetEvolutionStep; }

 protected:
  void OnAwakeUI() override;
  void OnShowActionFinish() override;
  void OnHideActionStart() override;
  void OnUpdateUI() override;

 private:
  // The evolution replies (CDPetEvolution), heard from when the window is made.
  rt::ScopedConnection m_resultShown;
  void StartChange();
  void ShowStage(int32_t step, const std::string& animation);
  // The back key goes back to the player whenever the change stops, finished or not.
  void EndChange();

  int32_t mPetId = 0;
  int32_t mPetEvolutionStep = 0;
  float m_changeRemain = 0;
  bool m_changeStarted = false;  // once per result
  bool m_holdsBackKey = false;
};
