#pragma once
// The small pet window contexts: pet care (feeding and the default action with their cool downs
// and the price of skipping the food one), the catch-success view, the catch mini-game's
// countdown and the progress mark over the equipped pet. Window singletons; the pets they show
// are not theirs and read as none once their owner dropped them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/pet/cd_pet.h"
#include "context/property_types.h"
#include "context/timer/cd_timer.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/signal.h"

namespace Quenmar::GameData {
class DBC_PetDefaultAction;
}
struct ConfirmExplorePetRes;

class CDPetCare : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPetCare);
  static CDPetCare* Get();

  QM_BINDABLE(PropertyBool, bool, IsMultiPetCare)
  QM_BINDABLE(PropertyBool, bool, IsEmptyFood)
  QM_BINDABLE(PropertyBool, bool, IsShowGFPoint)
  QM_BINDABLE(PropertyBool, bool, IsCoolTimeDefaultAct)
  QM_BINDABLE(PropertyString, std::optional<std::string>, DefaultActCoolTimeText)
  QM_BINDABLE(PropertyInt, int32_t, DefaultActCoolTimeCur)
  QM_BINDABLE(PropertyInt, int32_t, DefaultActCoolTimeMax)
  QM_BINDABLE(PropertyInt, int32_t, DefaultActGFPoint)
  QM_BINDABLE(PropertyString, std::optional<std::string>, FoodCoolTimeText)
  QM_BINDABLE(PropertyInt, int32_t, ResetFoodCoolTimePrice)
  QM_BINDABLE(PropertyBool, bool, IsShowPetCareIcon)
  QM_BINDABLE(PropertyBool, bool, IsShowPetActionIcon)

  int32_t PetDefaultActionId = 0;
  std::shared_ptr<CDPet> Pet() const { return mPet.lock(); }
  const Quenmar::GameData::DBC_PetDefaultAction* PetDefaultAction() const;
  bool IsCoolTimeFood() const;

  void InitPetData(const std::shared_ptr<CDPet>& pet, int32_t defaultActionId);
  void UpdateTimeText();
  static int32_t GetResetCoolTimePrice(float remainSeconds);
  void UpdateGFPoint();

  // The pet in care ended its default action's or its food's cool-down: the care window
  // refreshes while it shows. A pet whose cool-down ends tells its care here; another pet than
  // the one in care raises nothing.
  rt::Sink<void()> OnEndDefaultAction() { return m_EndDefaultAction.GetSink(); }
  rt::Sink<void()> OnEndGiveFood() { return m_EndGiveFood.GetSink(); }
  void EndDefaultAction(const CDPet& pet);
  void EndGiveFood(const CDPet& pet);

  // What the feeding replies tell the pet windows that show them: a default action done (the care
  // window's timer and points, whichever pet it holds), a pet changed (its rows on the air-balloon
  // window and in the pet house redraw), the care window's list for a pet again, and the pet
  // house's feeding selection over.
  void DefaultActionDone() { m_EndDefaultAction.Raise(); }
  void PetChanged(const std::shared_ptr<CDPet>& pet) { m_PetChanged.Raise(pet); }
  rt::Sink<void(const std::shared_ptr<CDPet>&)> OnPetChanged() { return m_PetChanged.GetSink(); }
  void CareListChanged(const std::shared_ptr<CDPet>& pet) { m_CareListChanged.Raise(pet); }
  rt::Sink<void(const std::shared_ptr<CDPet>&)> OnCareListChanged() { return m_CareListChanged.GetSink(); }
  void FeedingSelectionEnded() { m_FeedingSelectionEnded.Raise(); }
  rt::Sink<void()> OnFeedingSelectionEnded() { return m_FeedingSelectionEnded.GetSink(); }
  // The pet replies: a renamed pet (the info popup ends its rename, then the pet changed), the
  // pet house's list again (a lock changed), the house expanded and a pet's explore reward (no
  // window shows these two yet).
  void PetRenamed(const std::shared_ptr<CDPet>& pet) {
    m_PetRenamed.Raise(pet);
    m_PetChanged.Raise(pet);
  }
  rt::Sink<void(const std::shared_ptr<CDPet>&)> OnPetRenamed() { return m_PetRenamed.GetSink(); }
  // The server took a new pet name (with or without the pet's record): the name window is done.
  void PetNameTaken() { m_PetNameTaken.Raise(); }
  rt::Sink<void()> OnPetNameTaken() { return m_PetNameTaken.GetSink(); }
  void PetHouseChanged() { m_PetHouseChanged.Raise(); }
  rt::Sink<void()> OnPetHouseChanged() { return m_PetHouseChanged.GetSink(); }
  // An expedition's confirmed reward: the reward window is made if need be and shows it at once,
  // before the reply applies its inventory change.
  static void ExploreRewarded(const ConfirmExplorePetRes& res) { ExploreRewardAsk().Raise(res); }
  static rt::Sink<void(const ConfirmExplorePetRes&)> OnExploreRewarded() { return ExploreRewardAsk().OnAsked(); }
  // A tap on the own pet asks for its care: the care window, made if need be, begins its mode.
  static void CareAsked() { CareAsk().Raise(); }
  static rt::Sink<void()> OnCareAsked() { return CareAsk().OnAsked(); }

 private:
  bool IsInCare(const CDPet& pet) const;
  static QmWindowAsk<void(const ConfirmExplorePetRes&)>& ExploreRewardAsk();
  static QmWindowAsk<void()>& CareAsk();

  std::weak_ptr<CDPet> mPet;
  rt::Signal<void()> m_EndDefaultAction;
  rt::Signal<void()> m_EndGiveFood;
  rt::Signal<void(const std::shared_ptr<CDPet>&)> m_PetChanged;
  rt::Signal<void(const std::shared_ptr<CDPet>&)> m_CareListChanged;
  rt::Signal<void()> m_FeedingSelectionEnded;
  rt::Signal<void(const std::shared_ptr<CDPet>&)> m_PetRenamed;
  rt::Signal<void()> m_PetNameTaken;
  rt::Signal<void()> m_PetHouseChanged;
  mutable const Quenmar::GameData::DBC_PetDefaultAction* dbcPetDefaultAction = nullptr;
};

class CDPetTaming : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPetTaming);
  using Type_AtlasType = Quenmar::GameData::Type_AtlasType;
  static CDPetTaming* Get();

  QM_BINDABLE(PropertyString, std::optional<std::string>, PetName)
  QM_BINDABLE(PropertyBool, bool, IsEquipPet)
  QM_BINDABLE(PropertyInt, int32_t, PetSlotCount)
  QM_BINDABLE(PropertyInt, int32_t, PetSlotMaxCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PetGradeIconPath)
  QM_BINDABLE(rt::binding::Property<Type_AtlasType>, Type_AtlasType, PetGradeAtlasType)
  QM_BINDABLE(PropertyBool, bool, IsMaxSlotCount)

  std::shared_ptr<CDPet> tempPet() const { return m_tempPet.lock(); }
  // 0 without a held pet.
  int32_t petID() const;
  int64_t petUId() const;
  int32_t petEvolutionSetp() const;

  void SetTempPet(const std::shared_ptr<CDPet>& pet);

  // The taming replies: the dropped food again (a refused put), the pet that came, the catch game
  // started (the shown ready window hands over to the catch game), and a pet caught (the
  // catch-success window, made here when it is not yet, hears it for its whole life).
  void TamingFoodReset() { m_TamingFoodReset.Raise(); }
  rt::Sink<void()> OnTamingFoodReset() { return m_TamingFoodReset.GetSink(); }
  void TamingPetCame(int32_t petId, int32_t grade) { m_TamingPetCame.Raise(petId, grade); }
  rt::Sink<void(int32_t, int32_t)> OnTamingPetCame() { return m_TamingPetCame.GetSink(); }
  void CatchGameStarted(int32_t foodItemId, bool isSuccess, int32_t petId, int32_t buffId) {
    m_CatchGameStarted.Raise(foodItemId, isSuccess, petId, buffId);
  }
  rt::Sink<void(int32_t, bool, int32_t, int32_t)> OnCatchGameStarted() { return m_CatchGameStarted.GetSink(); }
  void PetCaught() { m_PetCaught.Raise(); }
  rt::Sink<void()> OnPetCaught() { return m_PetCaught.OnAsked(); }
  // A taming spot with no caught pet waiting: the ready window, made if need be, shows.
  void ReadyAsked() { m_ReadyAsked.Raise(); }
  rt::Sink<void()> OnReadyAsked() { return m_ReadyAsked.OnAsked(); }

 private:
  std::weak_ptr<CDPet> m_tempPet;
  rt::Signal<void()> m_TamingFoodReset;
  rt::Signal<void(int32_t, int32_t)> m_TamingPetCame;
  rt::Signal<void(int32_t, bool, int32_t, int32_t)> m_CatchGameStarted;
  QmWindowAsk<void()> m_PetCaught{eQmWindowType::Pet_Taming_Success};
  QmWindowAsk<void()> m_ReadyAsked{eQmWindowType::Pet_Ready};
};

// The catch mini-game's countdown; it has no completion action of its own.
class CDPetTamingAction : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDPetTamingAction);
  static CDPetTamingAction* Get();
  bool IsRemainCountTime() const { return RemainSeconds() > 0; }
};

class CDPetProgress : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPetProgress);
  static CDPetProgress* Get();

  QM_BINDABLE(PropertyBool, bool, IsShowCoolTime)
  QM_BINDABLE(PropertyBool, bool, IsShowBad)
  QM_BINDABLE(PropertyString, std::optional<std::string>, CoolTimeText)
  QM_BINDABLE(PropertyInt, int32_t, CoolTimeCur)
  QM_BINDABLE(PropertyInt, int32_t, CoolTimeMax)

  std::shared_ptr<CDPet> Pet() const { return mPet.lock(); }
  int32_t mGFPoint = 0;

  void InitPetData(const std::shared_ptr<CDPet>& pet);
  void UpdatePetInfo(bool force);
  void UpdateTimeText();

 private:
  std::weak_ptr<CDPet> mPet;
};
