#pragma once
// The local user's character record: body type, the six part ids and the dress-room items worn
// in the equipment slots the dress room and the look helpers name.

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include <memory>

#include "offline/qm_db_version.h"
#include "runtime/base/enum_names.h"

struct QmDBEquipItem;  // offline/qm_db_inventory.h
struct QmDBUniqItem;

struct QmDBChar : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBChar);
  enum class eEquip : int32_t {
    Hair = 0, Eye = 1, Clothes = 2, Accessory1 = 3, Accessory2 = 4, Accessory3 = 5,
    Accessory4 = 6, Max = 7,
  };
  int32_t Char_ID = 100;
  int32_t EyeColorDataID = 0;
  int32_t HairSkinDataID = 0;
  int32_t HairColorDataID = 0;
  int32_t ClothSkinDataID = 0;
  int32_t BodyColorDataID = 0;
  int32_t FaceSkinDataID = 0;
  std::map<eEquip, std::shared_ptr<QmDBEquipItem>> EquipItemDic;

  // The starting look: body type 100 with that character row's default parts (none: the part
  // ids stay); the slots are left to the inventory's start-up presets.
  void InitByServer(const std::string& userid);
  // The part of a Type_CharPartType (BODYTYPE: Char_ID); 0 and no change for other values.
  int32_t GetCharPartID(int32_t partType) const;
  void SetCharPartID(int32_t partType, int32_t id);
  // Wears a copy of a dress-room item in the slot of its skin type (eye, hair, clothes, the first
  // accessory); an item of another type or without a row is not worn. Always true.
  bool AddEquipItem(const QmDBUniqItem& item);
  bool IsEquipItem(int64_t uniqueKey) const;
  int32_t GetEquipItemCount() const { return static_cast<int32_t>(EquipItemDic.size()); }
  void ClearEquipItem() { EquipItemDic.clear(); }
  // The values the worn items' rows give for a buff kind, slot by slot, and their sum.
  std::vector<int32_t> GetBuffValues(int32_t buffDesc) const;
  int32_t GetBuffValue(int32_t buffDesc) const;
};

// The slots' name table (templates and the local records name slots).
const ::rt::EnumInfo& RtEnumInfo(QmDBChar::eEquip);
