#pragma once
// The one shared state of every editing mode (home and room editor, dress room, choosing a farm
// or booster target, buy-and-place, the developers' character viewer). An editor works on the
// working copies of profile, inventory, current field and look; the live state stays as the
// server last confirmed it. Deco values shown while editing are computed from the copies.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/edit/cd_edit_mode_field.h"
#include "context/edit/cd_edit_mode_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/property_types.h"
#include "runtime/base/signal.h"
#include "runtime/binding/collection.h"
#include "runtime/binding/context.h"

class CDUser;
class CDEditModeCharacterEquip;
class CDAvatar;
namespace Quenmar::GameData {
class DBC_ItemData;
}

// The working profile: wallet and deco values of the edit.
class CDEditModeProfile : public CDProfile {
 public:
  RT_DESCRIBED_VIRTUAL(CDEditModeProfile);
  // Every value of the profile (the HUD link excepted: the copy shows nowhere by itself).
  void Init(const CDProfile& profile);
};

class CDEditMode : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDEditMode);
  using eKind = eEditKind;
  static CDEditMode* Get();
  CDEditMode();
  ~CDEditMode() override;

  std::shared_ptr<CDEditModeProfile> EditProfile;
  std::shared_ptr<CDEditModeInventory> EditInventory;
  std::shared_ptr<CDEditModeField> EditField;
  std::shared_ptr<CDEditModeCharacterEquip> EditCharactrEquip;
  std::vector<int32_t> ignoreFieldIDs;
  // The placed object the edit bar focuses (its client key, 0 for none): the bar keeps it
  // current and the field's edit session reads it.
  int64_t FocusedFieldObjectClientKey = 0;

  QM_BINDABLE(PropertyBool, bool, IsEditMode)
  QM_BINDABLE(rt::binding::Property<eEditKind>, eEditKind, CurrentEditKind)
  QM_BINDABLE(PropertyString, std::optional<std::string>, MainProfileUrl)
  QM_BINDABLE(PropertyBool, bool, IsCanRevert)
  QM_BINDABLE(PropertyBool, bool, IsCanEditComplete)
  QM_BINDABLE(PropertyBool, bool, IsShowTooltip)
  // Kept empty: no editor fills it.
  std::shared_ptr<rt::binding::Collection> ItemSlotCollection;

  void Init(CDUser& user, eKind editKind, const std::vector<int32_t>& itemTypes = {});
  void Rollback(CDUser& user, eKind editKind, const std::vector<int32_t>& itemTypes = {});
  void End(eKind editKind);
  void Reset();

  void GetCalculateDecoPoint(int32_t addTestItemID, int32_t& decoPoint, int32_t& plusDeco, int32_t& minusDeco,
                             int32_t& wrongPoint) const;
  bool GetCalculateDecoPenalty(int32_t addTestItemID, float& decoPenalty) const;
  int32_t GetCalculateDecoPenaltyPossibleCount(int32_t addTestItemID, float& decoPenalty, int32_t maxCount) const;
  void EditMode_CalculateDecoPoint();
  std::string GetItemCountText(int32_t userLevel, const Quenmar::GameData::DBC_ItemData* row, int32_t addCount) const;
  int32_t GetItemCurrentCount(int32_t itemId) const;
  // A new avatar preset of that name with the seven part ids of the working character.
  std::shared_ptr<CDAvatar> CreateEditAvatar(const std::string& avatarName) const;

  // The penalty of used over total tiles with the deco-penalty buff: 0 without tiles or with a
  // buff above 100 (the room swap check uses the same rule).
  static float DecoPenaltyOf(int32_t use, int32_t total, int32_t buff);

  // What the field's edit session changed, for the edit windows that show it while they show:
  // the skin editor took over the bar, the skin list or the whole object list changed, the held
  // object's drag started (controls out) or it was released while editing (controls back), and
  // a placed object was released into editing with nothing held (its zone's unique key).
  rt::Sink<void()> OnSkinEditEntered() { return m_SkinEditEntered.GetSink(); }
  rt::Sink<void()> OnSkinListChanged() { return m_SkinListChanged.GetSink(); }
  rt::Sink<void()> OnInventoryListChanged() { return m_InventoryListChanged.GetSink(); }
  rt::Sink<void(bool shown)> OnEditControls() { return m_EditControls.GetSink(); }
  rt::Sink<void(int32_t zoneUniqueKey)> OnObjectReleasedForEdit() { return m_ObjectReleasedForEdit.GetSink(); }
  void SkinEditEntered() const { m_SkinEditEntered.Raise(); }
  void SkinListChanged() const { m_SkinListChanged.Raise(); }
  void InventoryListChanged() const { m_InventoryListChanged.Raise(); }
  void EditControls(bool shown) const { m_EditControls.Raise(shown); }
  void ObjectReleasedForEdit(int32_t zoneUniqueKey) const { m_ObjectReleasedForEdit.Raise(zoneUniqueKey); }

 private:
  void CopyFrom(CDUser& user, bool isRollback);
  rt::Signal<void()> m_SkinEditEntered;
  rt::Signal<void()> m_SkinListChanged;
  rt::Signal<void()> m_InventoryListChanged;
  rt::Signal<void(bool)> m_EditControls;
  rt::Signal<void(int32_t)> m_ObjectReleasedForEdit;
};
