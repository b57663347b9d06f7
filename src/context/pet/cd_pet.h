#pragma once
// One owned (or just caught) pet: name, level and experience, evolution step, affinity and mood,
// the equip and lock flags, the four cool downs it runs (exploration, default action, food,
// affinity decay) and the buff preset of each step. Pet windows bind its properties by name.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/timer/cd_timer.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/date_time.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct UserPetInfo;
struct QmDBPet;
namespace Quenmar::GameData {
class DBC_PetData;
class DBC_PetBuffInfo;
class DBC_PetLvTable;
enum class Type_PetBuffType : int32_t;
}  // namespace Quenmar::GameData

#define QM_ENUM_Type_PetStatus(X) X(Good, 0) X(Bad, 1)
RT_ENUM(Type_PetStatus, int32_t, QM_ENUM_Type_PetStatus);

// A pet countdown with a completion callback. Paused at set-up, it keeps what it had.
class CDPetTimer : public CDTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDPetTimer);
  using _OnCompleteCallBack = std::function<void()>;
  _OnCompleteCallBack OnCompleteCallBack;

  void InitTimer(rt::DateTime completeTime, _OnCompleteCallBack callback, bool isPause);
  void OnCompleteTimer() override;
};

class CDPet : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPet);
  using Type_AtlasType = Quenmar::GameData::Type_AtlasType;
  static constexpr int32_t PET_EVOLUTION_STEP_MAX = 5;
  static constexpr int32_t PET_GF_POINT_GOOD_MIN = -1000;

  CDPet();
  ~CDPet() override;
  CDPet(const CDPet&) = delete;
  CDPet& operator=(const CDPet&) = delete;

  QM_BINDABLE(PropertyString, std::optional<std::string>, PetName)
  QM_BINDABLE(PropertyInt, int32_t, PetEvolutionStep)
  QM_BINDABLE(PropertyInt, int32_t, PetGFPoint)
  QM_BINDABLE(PropertyBool, bool, IsEquip)
  QM_BINDABLE(PropertyBool, bool, IsLocked)
  QM_BINDABLE(PropertyBool, bool, IsMaxLv)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PetLvText)
  QM_BINDABLE(PropertyInt, int32_t, PetExpCur)
  QM_BINDABLE(PropertyInt, int32_t, PetExpMax)
  QM_BINDABLE(PropertyInt, int32_t, PetGFPointCur)
  QM_BINDABLE(PropertyInt, int32_t, PetGFPointMax)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PetGFName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PetGFDesc)
  QM_BINDABLE(rt::binding::Property<Type_PetStatus>, Type_PetStatus, PetStatusType)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PetGFSpriteName)
  QM_BINDABLE(rt::binding::Property<Type_AtlasType>, Type_AtlasType, PetGFAtlasType)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PetGradeSpriteName)
  QM_BINDABLE(rt::binding::Property<Type_AtlasType>, Type_AtlasType, PetGradeAtlasType)
  // Stores whether the step is the last one, then reads it.
  bool IsMaxEvolution();
  void SetIsMaxEvolution(bool v) { _privateIsMaxEvolutionProperty.SetValue(v); }
  PropertyBool& IsMaxEvolutionProperty() { return _privateIsMaxEvolutionProperty; }

  int64_t PetUid = 0;
  int32_t PetId = 0;
  int32_t PetBuffId = 0;
  int64_t FreeChangeNameTime = 0;
  rt::DateTime DefaultActExpireTime;
  int32_t FoodItemId = 0;
  rt::DateTime FoodExpireTime;
  int32_t EvolutionStepAtExplore = 0;
  rt::DateTime ExploreStartTime;
  int32_t ExploreTermSec = 0;
  int32_t OriginStackCount = 0;
  int32_t ExploreStackCount = 0;
  rt::DateTime GFPointCheckTime;
  bool IsTemp = false;
  bool IsTakePareHE = false;

  const Quenmar::GameData::DBC_PetData* PetData() const;
  const Quenmar::GameData::DBC_PetBuffInfo* PetBuffInfo() const;
  int32_t PetGrade() const;
  int32_t PetExp() const { return mPetExp; }
  void SetPetExp(int32_t value);
  int32_t PetLv() const { return mPetLv; }
  int32_t PetRealLv() const { return mPetRealLv; }
  bool isCompleteExplore() const { return m_isCompleteExplore; }
  void SetisCompleteExplore(bool value) { m_isCompleteExplore = value; }
  // At or below the good minimum. Reading it runs the mood transition.
  bool IsAngry() const;

  static int32_t PetGFTotalPoint();
  static int32_t PetGFMinPoint();
  static int32_t PetGFMaxPoint();
  static int32_t PET_GF_POINT_DECREASE_POINT();
  static int32_t PET_GF_POINT_DECREASE_TIME();
  // The affinity range is read once per run; tests drop it with the tables.
  static void ResetGFRange();

  CDTimer& PetExploreTimer() const { return *mPetExploreTimer; }
  CDTimer& PetDefaultActTimer() const { return *mPetDefaultActTimer; }
  CDTimer& PetFoodTimer() const { return *mPetFoodTimer; }
  CDTimer& PetGFPointCheckTimer() const { return *mPetGFPointCheckTimer; }
  bool IsCoolTimeExploreCheck() const { return mPetExploreTimer->RemainSeconds() > 0; }
  bool IsCoolTimeDefaultAct() const { return mPetDefaultActTimer->RemainSeconds() > 0; }
  bool IsCoolTimeFood() const { return mPetFoodTimer->RemainSeconds() > 0; }
  bool IsCoolTimeGFPointCheck() const { return mPetGFPointCheckTimer->RemainSeconds() > 0; }
  bool IsRemainExpireTimeFood() const;

  void SetByDB(const UserPetInfo& record);
  // The local mode's record: its same-named members, then the timers as from a server record.
  void SetByDB(const QmDBPet& record);
  void UpdatePetLv();
  static int32_t GetPetExpByLvTable(const Quenmar::GameData::DBC_PetLvTable* row, int32_t grade,
                                    int32_t step);
  void UpdateGFPoint();
  static void InitPetGFPoint();
  Quenmar::GameData::Type_PetBuffType GetPetBuffType() const;
  int32_t GetPetBuffPresetId(int32_t addEvolutionStep) const;
  void OnChagePetAngry(bool last, bool now) const;
  void OnChangeEquipStaus(bool last, bool now);
  void OnExploreCompleteTimer();
  void OnDefaultActCompleteTimer();
  void OnFoodCompleteTimer();
  // Raised by those two timers, for any pet; the pet care ends the action or the meal.
  static rt::Sink<void(const CDPet&)> OnDefaultActionEnded();
  static rt::Sink<void(const CDPet&)> OnFoodEnded();
  void OnGFPointCheckCompleteTimer();

 private:
  void PauseExplore() const;
  // The level from the record's experience, then the table name, the timers and the texts.
  void ApplyRecordTail(int32_t petExp);
  void SetAIAngry();

  PropertyBool _privateIsMaxEvolutionProperty;
  mutable const Quenmar::GameData::DBC_PetData* dbcPetData = nullptr;
  mutable const Quenmar::GameData::DBC_PetBuffInfo* dbcPetBuffInfo = nullptr;
  // Owned through pointers so that the mood read (a const read) may pause the explore timer.
  std::unique_ptr<CDPetTimer> mPetExploreTimer;
  std::unique_ptr<CDPetTimer> mPetDefaultActTimer;
  std::unique_ptr<CDPetTimer> mPetFoodTimer;
  std::unique_ptr<CDPetTimer> mPetGFPointCheckTimer;
  int32_t mPetExp = 0;
  int32_t mPetLv = 1;
  int32_t mPetRealLv = 1;
  mutable bool lastAngryStatus = false;
  mutable bool m_isCompleteExplore = false;
  bool mInDecay = false;
  bool mDecayPending = false;

  static inline int32_t mPetGFTotalPoint = 0;
  static inline int32_t mPetGFMinPoint = 0;
  static inline int32_t mPetGFMaxPoint = 0;
};
