#include "context/character/qm_util_wear.h"

#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"

using namespace Quenmar::GameData;

namespace QmUtil {

bool IsCanWearItem(const DBC_ItemData* dbcItemData) {
  // A NULL list cell leaves the wearers absent: nobody may wear it.
  if (dbcItemData == nullptr || !dbcItemData->ReqBodyTypeArray) return false;
  CDUser* user = ClientData::MyUser();
  if (user == nullptr || user->Char == nullptr) return false;
  const int32_t charId = user->Char->Char_ID();
  for (Ref_CharData body : *dbcItemData->ReqBodyTypeArray)
    if (static_cast<int32_t>(body) == charId) return true;
  return false;
}

}  // namespace QmUtil
