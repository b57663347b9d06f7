#pragma once
// Stand-in of the avatar look context: the equipped dress-room items by slot, and the buffs and
// effects their item rows carry.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "context/inventory/cd_inventory.h"
#include "network/messages/protocol_types.h"
#include "runtime/binding/context.h"

struct UserProfile;
namespace Quenmar::GameData {
enum class Ref_BuffDesc : int32_t;
}
struct UserAvatar;

class CDChar : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDChar);
  EquipItemMap EquipItems;
  int32_t Char_ID = 0;  // the character id
  // The look's colour and skin rows.
  int32_t EyeColorDataID = 0;
  int32_t HairSkinDataID = 0;
  int32_t HairColorDataID = 0;
  int32_t ClothSkinDataID = 0;
  int32_t BodyColorDataID = 0;
  int32_t FaceSkinDataID = 0;
  void SetByDB(const UserProfile* profile,
               const proto::Map<int64_t, proto::Obj<UserDressroomItem>>& equipItemDic,
               const UserAvatar* avatar);
  void GetEffectBuffItemIDList(std::vector<int32_t>& list) const;
  int32_t GetBuffValue(Quenmar::GameData::Ref_BuffDesc buffDesc) const;
};

// The summed BuffDescValue of the rows' buffs of one kind.
int32_t SumItemBuff(const std::vector<int32_t>& itemIds, Quenmar::GameData::Ref_BuffDesc buffDesc);
