/*
 * Holds the symbols typed on the food-password keypad and turns them into a password set, a
 * release or an eat request, and lists the plates that are ready to be cleared. One of the
 * SetFieldObject methods or SetFriendFieldObject first chooses the food and resets the keypad;
 * SetPasswordNumber and RemovePasswordNumber then change m_Entered and the bound slot properties
 * together; a Request method ends the round. In edit mode a request writes straight to the working
 * objects and raises a signal, while online it builds a message and leaves the local foods as they
 * are. The last code set is remembered so that the next unlocked food can start with it. The
 * empty-plate list is separate and is rebuilt from the player's home on each call.
 */
#include "context/home/cd_food_password.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/home/cd_home.h"
#include "context/home/qm_home_neighbours.h"
#include "context/user/cd_user.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/field_messages.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

// The names given as strings are the ones the fields are described under, so renaming the C++
// member does not rename them.
RT_RECORD(CDFoodPassword, rt::binding::Context, QM_BIND_FIELD(Name), QM_BIND_FIELD(IsAllApply),
          QM_BIND_FIELD(IsAbleConfirm), QM_BIND_FIELD(IsHavePassword_01), QM_BIND_FIELD(IsHavePassword_02),
          QM_BIND_FIELD(IsHavePassword_03), QM_BIND_FIELD(IsHavePassword_04), QM_BIND_FIELD(IsPasswordNPC_01),
          QM_BIND_FIELD(IsPasswordNPC_02), QM_BIND_FIELD(IsPasswordNPC_03), QM_BIND_FIELD(IsPasswordNPC_04),
          RT_FIELD_AS("passwordNumber_01Property", _privatePasswordNumber_01Property),
          RT_FIELD_AS("passwordNumber_02Property", _privatePasswordNumber_02Property),
          RT_FIELD_AS("passwordNumber_03Property", _privatePasswordNumber_03Property),
          RT_FIELD_AS("passwordNumber_04Property", _privatePasswordNumber_04Property),
          QM_BIND_FIELD(PasswordNPCIconName_01), QM_BIND_FIELD(PasswordNPCIconName_02),
          QM_BIND_FIELD(PasswordNPCIconName_03), QM_BIND_FIELD(PasswordNPCIconName_04),
          RT_FIELD_AS("TypeAtlasTypeProperty", _privateTypeAtlasProperty), QM_BIND_FIELD(PasswordColorIconPath),
          QM_BIND_FIELD(IsColor_Yellow), QM_BIND_FIELD(IsColor_Green), QM_BIND_FIELD(IsColor_Red),
          QM_BIND_FIELD(IsColor_Blue))
RT_RECORD(CDFoodEmptyBonusSlot, rt::binding::Context, QM_BIND_FIELD(ItemID), QM_BIND_FIELD(ItemCount),
          QM_BIND_FIELD(PriceType), QM_BIND_FIELD(PriceValue))
RT_RECORD(CDFoodEmpty, rt::binding::Context, QM_BIND_FIELD(PriceValue), QM_BIND_FIELD(IsAbleRefresh),
          QM_BIND_FIELD(IsPlura))

namespace {
void NoticeOf(Ref_MessageBox key) { QmUiServices::Notice(QmString::Get(key).value_or("")); }

// Null until the client data and its MyData exist; callers treat that as a home without food.
std::shared_ptr<CDHome> PlayerHome() {
  auto root = ClientData::Current();
  return root && root->MyData ? root->MyData->Home : nullptr;
}

// The foods an edit-mode change may touch: those of the working field, never the saved home.
std::vector<std::shared_ptr<CDFieldObject>> EditFoodList() {
  std::vector<std::shared_ptr<CDFieldObject>> out;
  // Null entries and objects without an item row are passed over too, so callers can use the
  // result without testing it.
  for (const auto& object : EditFieldObjectsSeam().Get()())
    if (const DBC_ItemData* row = object ? object->ItemData() : nullptr; row && row->Eatable()) out.push_back(object);
  return out;
}

std::string ItemName(const CDFieldObject& food) {
  const DBC_ItemData* row = food.ItemData();
  return row ? row->Name() : std::string();
}
}  // namespace

CDFoodPassword* CDFoodPassword::Get() { return QmContextSingleton<CDFoodPassword>::Get(); }
void CDFoodPassword::ResetForTests() { QmContextSingleton<CDFoodPassword>::Reset(); }

// The colour and its icon change together here: requests send m_Color, while the path is what is
// bound. Assigning m_Color alone would let the two drift apart.
void CDFoodPassword::SetfoodPasswordColor(int32_t color) {
  m_Color = color;
  SetPasswordColorIconPath(FoodLockColorIconPath(color));
}

// Icon numbers do not follow the symbol values, hence the table: symbol 11 gives number 8, padded
// to three digits as "icon_NPC_008".
std::string CDFoodPassword::NPCIconPath(int32_t symbol) {
  int32_t number = -1;
  switch (symbol) {
    case NPC_10: number = 10; break;
    case NPC_11: number = 8; break;
    case NPC_12: number = 5; break;
    case NPC_13: number = 3; break;
    case NPC_14: number = 4; break;
    default: break;
  }
  return rt::Format("icon_NPC_{0:000}", {number});
}

// A value outside the four colours, Max included, gives the unlocked icon, so Max serves as "no
// password".
std::string CDFoodPassword::FoodLockColorIconPath(int32_t color) {
  switch (color) {
    case Yellow: return "icon_Food_lock_yellow";
    case Green: return "icon_Food_lock_green";
    case Red: return "icon_Food_lock_red";
    case Blue: return "icon_Food_lock_blue";
    default: return "icon_Food_unlock";
  }
}

namespace {

// The four properties of each password slot, slot 1 first.
struct SlotSetters {
  void (CDFoodPassword::*isNpc)(bool);
  void (CDFoodPassword::*icon)(std::optional<std::string>);
  void (CDFoodPassword::*number)(std::optional<std::string>);
  void (CDFoodPassword::*have)(bool);
};
constexpr SlotSetters kSlots[] = {
    {&CDFoodPassword::SetIsPasswordNPC_01, &CDFoodPassword::SetPasswordNPCIconName_01,
     &CDFoodPassword::SetPasswordNumber_01, &CDFoodPassword::SetIsHavePassword_01},
    {&CDFoodPassword::SetIsPasswordNPC_02, &CDFoodPassword::SetPasswordNPCIconName_02,
     &CDFoodPassword::SetPasswordNumber_02, &CDFoodPassword::SetIsHavePassword_02},
    {&CDFoodPassword::SetIsPasswordNPC_03, &CDFoodPassword::SetPasswordNPCIconName_03,
     &CDFoodPassword::SetPasswordNumber_03, &CDFoodPassword::SetIsHavePassword_03},
    {&CDFoodPassword::SetIsPasswordNPC_04, &CDFoodPassword::SetPasswordNPCIconName_04,
     &CDFoodPassword::SetPasswordNumber_04, &CDFoodPassword::SetIsHavePassword_04},
};
// Has to agree with PasswordMaxCount. With a larger maximum and no added row, m_Entered would take
// a symbol that SetSlot drops, and the keypad would not show it.
constexpr int kSlotCount = static_cast<int>(std::size(kSlots));

}  // namespace

// Positions count from 1, the table from 0. One symbol fills either the icon or the number of its
// slot; the other keeps its earlier value, so the NPC flag tells which of the two is current.
// Symbol 7 in slot 2 sets the text "7" and clears the flag; symbol 12 sets an icon path and raises
// it.
void CDFoodPassword::SetSlot(int p, int32_t symbol) {
  if (p < 1 || p > kSlotCount) return;
  const SlotSetters& slot = kSlots[p - 1];
  const bool npc = symbol > 9;
  (this->*slot.isNpc)(npc);
  if (npc) {
    (this->*slot.icon)(NPCIconPath(symbol));
  } else {
    (this->*slot.number)(std::to_string(symbol));
  }
  (this->*slot.have)(symbol >= 0);
}

// Input past the fourth symbol is ignored. The symbol is stored first, so the new size is also its
// slot position: with two symbols held, the next one goes to slot 3.
void CDFoodPassword::SetPasswordNumber(int32_t symbol, bool isAbleConfirm) {
  if (m_Entered.size() >= PasswordMaxCount) return;
  m_Entered.push_back(symbol);
  const int p = static_cast<int>(m_Entered.size());
  if (symbol > 9) SetTypeAtlas(static_cast<int32_t>(Type_AtlasType::UIATLAS));
  SetSlot(p, symbol);
  // Confirm changes only when the fourth symbol arrives, and then to what the caller passed, so a
  // caller can show a full code without enabling confirm.
  if (p == PasswordMaxCount) SetIsAbleConfirm(isAbleConfirm);
}

// The position is taken before the pop, since it names the slot being emptied. That slot just
// loses its "have" flag; its text or icon stays until the next symbol overwrites it. Confirm goes
// off because fewer than four symbols are left.
void CDFoodPassword::RemovePasswordNumber() {
  if (m_Entered.empty()) return;
  const int p = static_cast<int>(m_Entered.size());
  m_Entered.pop_back();
  if (p >= 1 && p <= kSlotCount) (this->*kSlots[p - 1].have)(false);
  SetIsAbleConfirm(false);
}

// Empties the entry but keeps the target, the colour and the remembered code.
void CDFoodPassword::ClearPassword() {
  m_Entered.clear();
  for (const SlotSetters& slot : kSlots) (this->*slot.have)(false);
  SetIsAbleConfirm(false);
}

void CDFoodPassword::ClearLastPassword() {
  m_LastNumbs.reset();
  m_LastColor = Max;
}

// Appends to the current entry, so callers run ClearPassword first: with two symbols still held,
// just the first two of the food's code would fit. Callers also check that the list exists and has
// four symbols before coming here.
void CDFoodPassword::EnterFood(const CDFieldObject& food, bool isAbleConfirm) {
  for (int32_t symbol : *food.FoodPassword) SetPasswordNumber(symbol, isAbleConfirm);
  SetfoodPasswordColor(food.FoodPasswordColor);
}

// Opens the keypad for an owned food. Dropping the friend placement makes RequestFriendEatFood
// refuse from here on. The starting code is the food's own if it is locked with a full list, else
// the remembered one, else an empty entry in yellow.
void CDFoodPassword::SetFieldObject(const std::shared_ptr<CDFieldObject>& food, bool isAbleConfirm) {
  m_Target = food;
  m_FriendPlacement.Reset();
  m_FriendFood.reset();
  if (!food) return;
  SetName(ItemName(*food));
  ClearPassword();
  if (food->IsHavePassword && food->FoodPassword && food->FoodPassword->size() == PasswordMaxCount) {
    EnterFood(*food, isAbleConfirm);
  } else if (isHaveLastPassword()) {
    // A remembered code can be confirmed at once, whatever isAbleConfirm says, as it is new to
    // this food.
    for (int32_t symbol : *m_LastNumbs) SetPasswordNumber(symbol, true);
    SetfoodPasswordColor(m_LastColor);
  } else {
    SetfoodPasswordColor(Yellow);
  }
}

// Unlike SetFieldObject, this forgets the remembered code first, so an unlocked food in the edit
// starts empty.
void CDFoodPassword::SetFieldObjectFromEditMode(const std::shared_ptr<CDFieldObject>& food) {
  ClearLastPassword();
  m_Target = food;
  m_FriendPlacement.Reset();
  m_FriendFood.reset();
  if (!food) return;
  SetName(ItemName(*food));
  ClearPassword();
  if (food->IsHavePassword && food->FoodPassword && food->FoodPassword->size() == PasswordMaxCount)
    EnterFood(*food, true);
  else
    SetfoodPasswordColor(Yellow);
}

// Clears the owner target, so FoodsToChange yields nothing while a friend's food is shown. The
// food itself is held weakly, and the entry starts empty.
void CDFoodPassword::SetFriendFieldObject(rt::Ref<rt::Object> placement, const std::shared_ptr<CDFieldObject>& food,
                                          int32_t balloonIconType) {
  m_FriendPlacement = std::move(placement);
  m_FriendFood = food;
  m_BalloonIconType = balloonIconType;
  m_Target.reset();
  SetName(food ? ItemName(*food) : std::string());
  SetfoodPasswordColor(food ? food->FoodPasswordColor : Max);
  ClearPassword();
}

std::vector<std::shared_ptr<CDFieldObject>> CDFoodPassword::FoodsToChange(bool isEditMode, bool lockedOnly) const {
  std::vector<std::shared_ptr<CDFieldObject>> out;
  if (!m_Target) return out;
  // Without "apply to all" the target is returned as it is, with no test of its portions or its
  // lock.
  if (!IsAllApply()) {
    out.push_back(m_Target);
    return out;
  }
  // One rule online and in the edit: every food of the same item with portions left; the edit
  // applies it to its working field, online the request names the saved foods.
  std::vector<std::shared_ptr<CDFieldObject>> foods;
  if (isEditMode) {
    foods = EditFoodList();
  } else if (auto home = PlayerHome()) {
    foods = home->GetAllFoodList();
  }
  for (const auto& food : foods)
    if (food && food->Item_ID == m_Target->Item_ID && food->RemainCount > 0 && (!lockedOnly || food->IsHavePassword))
      out.push_back(food);
  return out;
}

// Does nothing until four symbols are entered. The same foods are chosen in both modes; what
// differs is whether they are changed here or named in a request.
void CDFoodPassword::RequestSetFoodPassword(bool isEditMode) {
  if (m_Entered.size() != PasswordMaxCount) return;
  ClearLastPassword();
  const std::vector<int32_t> symbols = m_Entered;
  std::vector<std::shared_ptr<SetPasswordFoodObject>> requests;
  auto apply = [&](const std::shared_ptr<CDFieldObject>& food) {
    if (isEditMode) {
      food->IsHavePassword = true;
      food->FoodPasswordColor = m_Color;
      // A new list is assigned because lists may be shared between copies of an object; writing
      // into the old one would change those copies too.
      food->FoodPassword = std::make_shared<std::vector<int32_t>>(symbols);
      return;
    }
    auto request = std::make_shared<SetPasswordFoodObject>();
    // Online a food is named by its server key, and its local password stays unchanged at this
    // point.
    request->fieldObjectId = food->FieldObject_UniqueKey;
    request->passwordColor = m_Color;
    request->password = symbols;
    requests.push_back(std::move(request));
  };
  for (const auto& food : FoodsToChange(isEditMode, false)) apply(food);
  // Remembered as soon as the change is made or sent, without waiting for an answer, for
  // SetFieldObject to offer on the next unlocked food.
  m_LastNumbs = symbols;
  m_LastColor = m_Color;
  if (isEditMode) {
    m_ChangeEditFoodPassword.Raise();
    NoticeOf(Ref_MessageBox::FoodPassword_Confirm);
  } else {
    HomeRequestsSeam().Get().SetFoodPassword(std::move(requests));
  }
}

// Mirrors RequestSetFoodPassword but needs no typed code. With "apply to all" it takes just the
// locked foods, so the request does not name foods that have no password.
void CDFoodPassword::RequestReleaseFoodPassword(bool isEditMode) {
  std::vector<int64_t> keys;
  auto release = [&](const std::shared_ptr<CDFieldObject>& food) {
    if (isEditMode) {
      food->IsHavePassword = false;
      food->FoodPasswordColor = Max;
      // A new list: copies of this object may still hold the old one.
      food->FoodPassword = std::make_shared<std::vector<int32_t>>();
    } else {
      keys.push_back(food->FieldObject_UniqueKey);
    }
  };
  for (const auto& food : FoodsToChange(isEditMode, true)) release(food);
  if (isEditMode) {
    m_ChangeEditFoodPassword.Raise();
    NoticeOf(Ref_MessageBox::FoodPassword_Clear);
  } else {
    HomeRequestsSeam().Get().ReleaseFoodPassword(std::move(keys));
  }
}

// Works on the food it is given, not on the target, and pays no heed to IsAllApply. The signal is
// raised even for a null food.
void CDFoodPassword::RequestReleaseFoodPasswordFromEditMode(const std::shared_ptr<CDFieldObject>& food) {
  if (food) food->IsHavePassword = false;
  ClearLastPassword();
  m_ChangeEditFoodPassword.Raise();
  NoticeOf(Ref_MessageBox::FoodPassword_Clear);
}

// False means nothing was sent, either because the code is short or because no friend's placement
// is set.
bool CDFoodPassword::RequestFriendEatFood() {
  if (m_Entered.size() != PasswordMaxCount || !m_FriendPlacement) return false;
  // The server compares the symbols and answers; a wrong code comes back as its result.
  HomeRequestsSeam().Get().EatFriendFood(m_FriendPlacement, m_BalloonIconType, m_Entered);
  return true;
}

// ---- Empty plates

CDFoodEmptySlot::CDFoodEmptySlot(std::shared_ptr<CDFieldObject> food) : cdFieldObject(std::move(food)) {
  // A slot for a null food stays empty, with no key, item row or bonuses.
  if (!cdFieldObject) return;
  fieldObjectUniqueKey = cdFieldObject->FieldObject_UniqueKey;
  itemData = cdFieldObject->ItemData();
  if (!itemData || itemData->EatableCnt() <= 0) return;
  // Ids and counts are parallel arrays, so the shorter one sets the length: three ids with two
  // counts make two entries.
  const size_t items = std::min(itemData->EFBonusItemIdArray.size(), itemData->EFBounsCntArray.size());
  for (size_t i = 0; i < items; ++i) {
    auto slot = std::make_shared<CDFoodEmptyBonusSlot>();
    slot->SetItemID(itemData->EFBonusItemIdArray[i]);
    slot->SetItemCount(itemData->EFBounsCntArray[i]);
    // Max marks an item entry; currency entries, added after the items, carry a real price type.
    slot->SetPriceType(static_cast<int32_t>(Ref_PriceType::Max));
    bonusSlotList.push_back(slot);
  }
  const size_t prices =
      std::min(itemData->EFBonusRewPriceTypeListArray.size(), itemData->EFBonusRewPriceValueListArray.size());
  for (size_t i = 0; i < prices; ++i) {
    auto slot = std::make_shared<CDFoodEmptyBonusSlot>();
    slot->SetPriceType(static_cast<int32_t>(itemData->EFBonusRewPriceTypeListArray[i]));
    slot->SetPriceValue(itemData->EFBonusRewPriceValueListArray[i]);
    bonusSlotList.push_back(slot);
  }
}

CDFoodEmpty* CDFoodEmpty::Get() { return QmContextSingleton<CDFoodEmpty>::Get(); }
void CDFoodEmpty::ResetForTests() { QmContextSingleton<CDFoodEmpty>::Reset(); }

// The returned reference is to m_List, which the next call clears and refills, so callers should
// not keep it or pointers into it across calls.
const std::vector<CDFoodEmptySlot>& CDFoodEmpty::GetFoodEmptySlotList() {
  m_List.clear();
  auto home = PlayerHome();
  if (!home) return m_List;
  for (const auto& food : home->GetAllFoodList()) {
    if (!food || food->RemainCount != 0) continue;
    const DBC_ItemData* row = food->ItemData();
    if (!row) continue;
    // Compares the portions of the item with the eaters recorded. An item with 4 portions, a
    // RemainCount of 0 and 3 eaters gives 1: the two disagree, so the plate is reported and left
    // out. More eaters than portions is clamped to 0 and listed.
    const int32_t left = std::max(0, row->EatableCnt() - static_cast<int32_t>(food->EatingUserSlotList.size()));
    if (left != 0) {
      QmUtil::Fabric_Exception("CDFoodEmpty.GetFoodEmptySlotList",
                               rt::Format("fieldObject_uniqueKey : {0}, remainCount : {1}, remainEatingCount : {2}",
                                          {food->FieldObject_UniqueKey, food->RemainCount, left}),
                               2);
      continue;
    }
    m_List.emplace_back(food);
  }
  // Both sides have an item row, because foods without one were skipped above; the comparison
  // relies on that. Plates of the same item come in no fixed order.
  std::sort(m_List.begin(), m_List.end(), [](const CDFoodEmptySlot& a, const CDFoodEmptySlot& b) {
    if (a.itemData->SortIndex() != b.itemData->SortIndex()) return a.itemData->SortIndex() < b.itemData->SortIndex();
    return a.itemData->ItemId() < b.itemData->ItemId();
  });
  return m_List;
}
