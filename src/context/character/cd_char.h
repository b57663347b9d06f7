#pragma once
// One avatar's look: body, six part ids, the dress-room items worn in seven slots and the 14
// dye parts the character renderer paints. Worn items belong to the look that holds them: every
// fill and every wear makes new item objects.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/inventory/cd_inventory.h"
#include "context/property_types.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_look.h"
#include "network/messages/protocol_types.h"
#include "gamedata/items/char_tables.h"
#include "runtime/engine/math/color.h"
#include "runtime/binding/context.h"

class CDAvatar;
struct UserProfile;
struct UserAvatar;
struct QmDBEquipItem;
struct GameFeed_Avatar;
namespace Quenmar::GameData {
enum class Ref_BuffDesc : int32_t;
enum class Type_ColorKindType : int32_t;
enum class Type_ItemCharSkinType : int32_t;
}  // namespace Quenmar::GameData

using eEquip = QmDBChar::eEquip;
enum class eQmCharKind : int32_t { Player = 0, Npc = 1, Animal = 2, FieldObject = 3, Pet = 4 };
enum class eDyeingPartKind : int32_t {
  Eye = 0, Hair, Body, CA, CB, Acc1_Zacca, Acc1_Zaccb, Acc2_Zacca, Acc2_Zaccb, Acc3_Zacca, Acc3_Zaccb,
  Acc4_Zacca, Acc4_Zaccb, Hair_Acc, Max,
};
// The renderer's body parts this look names skins for.
enum class eSkinPart : int32_t {
  None = 0, attached = 1, hair = 2, face = 3, clothes = 4, accessory1 = 5, accessory2, accessory3, accessory4,
};
using Quenmar::GameData::Type_CharPartType;

struct QmDyeingPartsInfo {
  bool isDirty = false;
  Quenmar::GameData::Type_ColorKindType colorKind{};
  rt::Color compareColor{1, 1, 1, 1};
  QmCharColorApply::eApplyKind applyKind = QmCharColorApply::eApplyKind::Default;
  int32_t customIndex = 0;
};

// An item the avatar wears: a dress-room item in a slot, with the skin the renderer attaches.
class CDEquipItem : public CDInventoryUniqItem {
 public:
  RT_DESCRIBED_VIRTUAL(CDEquipItem);
  std::string SkinName;
  bool IsDirtySkinColorID = false;
  std::shared_ptr<CDInventoryItem> Clone() const override;
  void SetByDB(const UserDressroomItem& item) override;
  // A local worn piece: its same-named members, then the skin name.
  void SetByDB(const QmDBEquipItem& item);
  void OnChangeSkinColorID() override { IsDirtySkinColorID = true; }
  void SetByItemId(int32_t itemId);
  void SetByItemId(int32_t itemId, int32_t colorA, int32_t colorB);
  void UpdateSkinName();
};

using EquipSlots = std::map<eEquip, std::shared_ptr<CDEquipItem>>;

class CDChar : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDChar);
  CDChar() = default;
  ~CDChar() override = default;

  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, Char_ID)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, EyeColorDataID)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, HairSkinDataID)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, HairColorDataID)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, HairAccColorDataID)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, ClothSkinDataID)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, BodyColorDataID)
  QM_BINDABLE(PropertyInt, int32_t, FaceSkinDataID)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, ZAccessory1)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, ZAccessory2)
  eQmCharKind Char_Kind = eQmCharKind::Player;
  EquipSlots EquipItems;

  // ---- Fills
  // The own look: only items worn by the current avatar preset; no avatar or map wears nothing.
  void SetByDB(const UserProfile* profile, const proto::Map<int64_t, proto::Obj<UserDressroomItem>>& items,
               const UserAvatar* avatar);
  void SetByDB(const UserProfile* profile, const proto::Map<int64_t, proto::Obj<UserDressroomItem>>& items);
  void SetByDB(const UserProfile* profile, const std::vector<proto::Obj<UserDressroomItem>>& items);
  // The own look of an avatar preset and the unique items it wears (none: unchanged).
  void SetByDB(const CDAvatar* avatar, const std::vector<std::shared_ptr<CDInventoryUniqItem>>& worn);
  // The local record: ids copied, every slot of its equip map worn as a new item.
  void SetByDB(const QmDBChar* record);
  // The compact payload of feed articles and plaza players (none: unchanged).
  void SetByDB(const GameFeed_Avatar* avatar);
  // This look as that payload.
  std::shared_ptr<GameFeed_Avatar> GetGameFeedAvatar() const;
  // "npc." followed by the NPC id.
  void SetByNpcPlayerID(const std::string& playerId);
  // A copy of another look: ids and new copies of its worn items (the working copies start so).
  void SetByChar(const CDChar& other);

  // ---- Equipment
  void AddEquip(eEquip slot, std::shared_ptr<CDEquipItem> item);
  std::shared_ptr<CDEquipItem> ItemEquip(const CDInventoryUniqItem* item, eEquip slot = eEquip::Max);
  void RemoveEquip(eEquip slot);
  void RemoveEquipByUniqueKey(int64_t uniqueKey);
  void ClearEquip();
  virtual void Clear() { ClearEquip(); }
  std::shared_ptr<CDEquipItem> GetEquipItem(const CDInventoryUniqItem& item) const;
  bool IsEquipItem(const CDInventoryUniqItem& item) const { return GetEquipItem(item) != nullptr; }
  bool IsEquipItemId(int32_t itemId) const;
  std::shared_ptr<CDEquipItem> GetEquipItemType(const CDInventoryUniqItem& item) const;
  static eEquip GetItemEquipType(const Quenmar::GameData::DBC_ItemData* row);
  std::shared_ptr<CDEquipItem> GetSkinEquipItem(eEquip slot) const;
  bool IsReqBodyType(const CDInventoryUniqItem& item) const;

  // ---- Parts
  int32_t GetCharPartID(Type_CharPartType type) const;
  void SetCharPartID(Type_CharPartType type, int32_t value);

  // ---- Look interface
  eQmCharKind GetCharKind() const { return Char_Kind; }
  int32_t GetCharID() const { return Char_ID(); }
  // Null (not "") for a part this look names no skin for.
  const std::string* GetSkinName(eSkinPart part) const;
  int32_t GetSkinItemID(eSkinPart part) const;
  const std::array<QmDyeingPartsInfo, 14>& GetDyeingPartsInfos();
  void GetDyeingColor(eDyeingPartKind kind, rt::Color& color, QmCharColorApply::eApplyKind& applyKind,
                      int32_t& customIndex) const;
  Quenmar::GameData::Type_ColorKindType GetColorKindType(eDyeingPartKind kind) const;
  void SetEquipDirty(eEquip slot);
  void SetEquipDirtyAll();
  void SetDyeingDirty(eDyeingPartKind kind);
  void SetDyeingDirtyAll();
  bool IsDyeingDirty(eDyeingPartKind kind) const;

  // ---- Buffs
  std::vector<int32_t> GetBuffValues(Quenmar::GameData::Ref_BuffDesc buffDesc) const;
  int32_t GetBuffValue(Quenmar::GameData::Ref_BuffDesc buffDesc) const;
  void GetEffectBuffItemIDList(std::vector<int32_t>& list) const;

 private:
  void SetIds(const UserProfile& profile);
  void WearFromServer(const std::vector<proto::Obj<UserDressroomItem>>& items);
  int32_t SlotColourId(eEquip slot, bool colourA) const;
  std::array<QmDyeingPartsInfo, 14> dye_{};
};

namespace QmUtil {
// A new look filled from a feed article's avatar payload.
std::shared_ptr<CDChar> GetSavedAvatar(const GameFeed_Avatar* GFAvt);
}  // namespace QmUtil
