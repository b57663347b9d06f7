#pragma once
// The player's saved avatars: renaming one, fetching the list and adding one for its price.
// Each reply on 200 refills the presets (the one in use also on the player); any other code
// changes nothing. Switching avatars and taking off what one wears are not built yet (the
// character does not yet rebuild from an avatar and its worn items). Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

class CDAvatar;
struct AvatarNameChangeRes;
struct AvatarSlotExpandRes;
struct GetAvatarListRes;

// The preset, voyage and dress-room windows the avatar replies reach. The fallback shows none.
class IQmAvatarWindows {
 public:
  virtual ~IQmAvatarWindows() = default;
  // The preset window lays out its rows again (whether shown or not).
  virtual void ReflashPresetWindow() = 0;
  // The preset and voyage windows redraw, each only while shown.
  virtual void UpdateShownAvatarLists() = 0;
  // After an avatar was added: the dress room rolls back (own home) or turns to its dress scene
  // (elsewhere), the name window closes, the preset window and the expansion result show.
  virtual void AvatarAdded(bool atOwnHome) = 0;
};
rt::Seam<IQmAvatarWindows>& AvatarWindowsSeam();

class QmRequestAvatar {
 public:
  static constexpr float kSendDelaySeconds = 0.5f;
  static constexpr float kListDelaySeconds = 0.2f;

  static rt::Routine _AvatarNameChange(int32_t avatarId, std::string avatarName);
  static rt::Routine _GetAvatarList();
  static rt::Routine _AvatarSlotExpand(std::shared_ptr<CDAvatar> cdAvatar);
  static eCommonResponse OnResAvatarNameChange_Orvik(Ref_CmdResult code, AvatarNameChangeRes& res);
  static eCommonResponse OnResGetAvatarList_Orvik(Ref_CmdResult code, GetAvatarListRes& res);
  static eCommonResponse OnResAvatarSlotExpand_Orvik(Ref_CmdResult code, AvatarSlotExpandRes& res);
};
