#pragma once
// The food-password keypad and unlock popup, and the empty-plate list. An owner sets or removes
// the password of a food (online through a request, or on the edit-mode copy); a visitor types
// the password of a friend's locked food, which goes to the server with the eat request: the
// visitor's client never holds the friend's code, the server's answer decides.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"
#include "runtime/engine/object.h"

class CDFieldObject;
struct SetPasswordFoodObject;
namespace Quenmar::GameData {
class DBC_ItemData;
}

class CDFoodPassword : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDFoodPassword);
  static constexpr int PasswordMaxCount = 4;
  enum PasswordColor : int32_t { Yellow = 0, Green = 1, Red = 2, Blue = 3, Max = 4 };
  enum PasswordNPC : int32_t { NPC_10 = 10, NPC_11 = 11, NPC_12 = 12, NPC_13 = 13, NPC_14 = 14 };

  static CDFoodPassword* Get();
  static void ResetForTests();

  QM_BINDABLE(PropertyString, std::optional<std::string>, Name)
  QM_BINDABLE(PropertyBool, bool, IsAllApply)
  QM_BINDABLE(PropertyBool, bool, IsAbleConfirm)
  QM_BINDABLE(PropertyBool, bool, IsHavePassword_01)
  QM_BINDABLE(PropertyBool, bool, IsHavePassword_02)
  QM_BINDABLE(PropertyBool, bool, IsHavePassword_03)
  QM_BINDABLE(PropertyBool, bool, IsHavePassword_04)
  QM_BINDABLE(PropertyBool, bool, IsPasswordNPC_01)
  QM_BINDABLE(PropertyBool, bool, IsPasswordNPC_02)
  QM_BINDABLE(PropertyBool, bool, IsPasswordNPC_03)
  QM_BINDABLE(PropertyBool, bool, IsPasswordNPC_04)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PasswordNumber_01)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PasswordNumber_02)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PasswordNumber_03)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PasswordNumber_04)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PasswordNPCIconName_01)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PasswordNPCIconName_02)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PasswordNPCIconName_03)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PasswordNPCIconName_04)
  QM_BINDABLE(PropertyInt, int32_t, TypeAtlas)  // Type_AtlasType; bound as "TypeAtlasType"
  QM_BINDABLE(PropertyString, std::optional<std::string>, PasswordColorIconPath)
  QM_BINDABLE(PropertyBool, bool, IsColor_Yellow)
  QM_BINDABLE(PropertyBool, bool, IsColor_Green)
  QM_BINDABLE(PropertyBool, bool, IsColor_Red)
  QM_BINDABLE(PropertyBool, bool, IsColor_Blue)

  int32_t foodPasswordColor() const { return m_Color; }
  void SetfoodPasswordColor(int32_t color);
  const std::optional<std::vector<int32_t>>& lastPasswordNumbs() const { return m_LastNumbs; }
  int32_t lastPasswordColor() const { return m_LastColor; }
  bool isHaveLastPassword() const { return m_LastNumbs && m_LastNumbs->size() == PasswordMaxCount; }
  const std::vector<int32_t>& EnteredSymbols() const { return m_Entered; }

  static std::string NPCIconPath(int32_t symbol);
  static std::string FoodLockColorIconPath(int32_t color);

  void SetPasswordNumber(int32_t symbol, bool isAbleConfirm);
  void RemovePasswordNumber();
  void ClearPassword();
  void ClearLastPassword();
  void SetFieldObject(const std::shared_ptr<CDFieldObject>& food, bool isAbleConfirm);
  void SetFieldObjectFromEditMode(const std::shared_ptr<CDFieldObject>& food);
  // A friend's food: only whether it is locked and its colour are known here.
  void SetFriendFieldObject(rt::Ref<rt::Object> placement, const std::shared_ptr<CDFieldObject>& food,
                            int32_t balloonIconType);
  void RequestSetFoodPassword(bool isEditMode);
  void RequestReleaseFoodPassword(bool isEditMode);
  void RequestReleaseFoodPasswordFromEditMode(const std::shared_ptr<CDFieldObject>& food);
  // Sends the typed symbols with the eat request; the server checks them and answers.
  bool RequestFriendEatFood();

  // The edit mode's foods got or lost their password here (it is sent with the edit): the edit
  // ring, while it shows, redraws its lock.
  rt::Sink<void()> OnChangeEditFoodPassword() { return m_ChangeEditFoodPassword.GetSink(); }

 private:
  void SetSlot(int position, int32_t symbol);
  void EnterFood(const CDFieldObject& food, bool isAbleConfirm);
  // The target alone, or with "apply to all" every food of its item that still has portions
  // (and a password, for a release).
  std::vector<std::shared_ptr<CDFieldObject>> FoodsToChange(bool isEditMode, bool lockedOnly) const;

  std::vector<int32_t> m_Entered;
  int32_t m_Color = Max;
  std::optional<std::vector<int32_t>> m_LastNumbs;
  int32_t m_LastColor = Max;
  std::shared_ptr<CDFieldObject> m_Target;
  rt::Ref<rt::Object> m_FriendPlacement;
  std::weak_ptr<CDFieldObject> m_FriendFood;
  int32_t m_BalloonIconType = 0;
  rt::Signal<void()> m_ChangeEditFoodPassword;
};

// One bonus entry of clearing an empty plate: an item (id and count) or a currency (type, value).
class CDFoodEmptyBonusSlot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDFoodEmptyBonusSlot);
  QM_BINDABLE(PropertyInt, int32_t, ItemID)
  QM_BINDABLE(PropertyInt, int32_t, ItemCount)
  QM_BINDABLE(PropertyInt, int32_t, PriceType)  // Ref_PriceType; Max for an item entry
  QM_BINDABLE(PropertyInt, int32_t, PriceValue)
};

struct CDFoodEmptySlot {
  explicit CDFoodEmptySlot(std::shared_ptr<CDFieldObject> food);
  std::shared_ptr<CDFieldObject> cdFieldObject;
  int64_t fieldObjectUniqueKey = 0;
  const Quenmar::GameData::DBC_ItemData* itemData = nullptr;
  std::vector<std::shared_ptr<CDFoodEmptyBonusSlot>> bonusSlotList;
};

class CDFoodEmpty : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDFoodEmpty);
  static CDFoodEmpty* Get();
  static void ResetForTests();
  QM_BINDABLE(PropertyInt, int32_t, PriceValue)
  QM_BINDABLE(PropertyBool, bool, IsAbleRefresh)
  QM_BINDABLE(PropertyBool, bool, IsPlura)
  const std::vector<CDFoodEmptySlot>& GetFoodEmptySlotList();

 private:
  std::vector<CDFoodEmptySlot> m_List;
};
