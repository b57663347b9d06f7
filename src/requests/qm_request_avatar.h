#pragma once
// The player's saved avatars: renaming one, fetching the list, adding one for its price,
// switching the avatar in use and taking off everything one wears. Each reply on 200 refills the
// presets (the one in use also on the player) and the character rebuilds from the avatar in use
// and the unique items it wears; any other code changes nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

class CDAvatar;
struct AvatarNameChangeRes;
struct AvatarSlotExpandRes;
struct CharChangeRes;
struct GetAvatarListRes;
struct UnequipAllAvatarEquipedItemRes;

// The plaza is told the player's new look (it acts only while its chat is connected).
using QmPlazaDressChange = std::function<void()>;
rt::Seam<QmPlazaDressChange>& PlazaDressChangeSeam();

class QmRequestAvatar {
 public:
  static constexpr float kSendDelaySeconds = 0.5f;
  static constexpr float kListDelaySeconds = 0.2f;

  static rt::Routine _AvatarNameChange(int32_t avatarId, std::string avatarName);
  static rt::Routine _GetAvatarList();
  static rt::Routine _AvatarSlotExpand(std::shared_ptr<CDAvatar> cdAvatar);
  static rt::Routine _CharChange(int32_t avatarId);
  static rt::Routine _UnequipAllAvatarEquipedItem(int32_t avatarId);
  // Whether the avatar being stripped is the one in use; its reply reads and clears it.
  static inline bool IsCurAvatarChanged = false;
  static eCommonResponse OnResAvatarNameChange_Orvik(Ref_CmdResult code, AvatarNameChangeRes& res);
  static eCommonResponse OnResGetAvatarList_Orvik(Ref_CmdResult code, GetAvatarListRes& res);
  static eCommonResponse OnResAvatarSlotExpand_Orvik(Ref_CmdResult code, AvatarSlotExpandRes& res);
  static eCommonResponse OnResCharChange_Orvik(Ref_CmdResult code, CharChangeRes& res);
  static eCommonResponse OnResUnequipAllAvatarEquipedItem_Orvik(Ref_CmdResult code, UnequipAllAvatarEquipedItemRes& res);
};
