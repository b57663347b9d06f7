/*
 * Prepares the share window's context for one kind of share: SetTolloShare picks the text for the
 * kind, then sets the layout flags and the message through the bindable setters. TitleBadge is not
 * written here.
 */
#include "context/chat/cd_tollo_share.h"

#include "context/context_singleton.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDTolloShare, rt::binding::Context, QM_BIND_FIELD(IsPostBadge), QM_BIND_FIELD(IsLevelUpPostFeed),
          QM_BIND_FIELD(IsRoomSharePostFeed), QM_BIND_FIELD(IsShowMainMsg), QM_BIND_FIELD(TitleBadge),
          QM_BIND_FIELD(ShareMainMsg))

CDTolloShare* CDTolloShare::Get() { return QmContextSingleton<CDTolloShare>::Get(); }

void CDTolloShare::SetTolloShare(eTolloShareType shareType) {
  Ref_GameString text;
  // The switch also acts as the guard: None or an unlisted value returns before any setter runs.
  switch (shareType) {
    case eTolloShareType::Title_Badge: text = Ref_GameString::Dsc_Tollo_Profile_Badge_Share; break;
    case eTolloShareType::LevelUp_Feed: text = Ref_GameString::Dsc_Tollo_Profile_Levelup_Feed_Share; break;
    case eTolloShareType::Room_Feed: text = Ref_GameString::Dsc_Tollo_Profile_Capture_Feed_Share; break;
    default: return;
  }
  // Each flag is a comparison with the same kind, so exactly one ends up true and the previous
  // layout is switched off. LevelUp_Feed gives false, true, false.
  SetIsPostBadge(shareType == eTolloShareType::Title_Badge);
  SetIsLevelUpPostFeed(shareType == eTolloShareType::LevelUp_Feed);
  SetIsRoomSharePostFeed(shareType == eTolloShareType::Room_Feed);
  SetShareMainMsg(QmString::Get(text));
  SetIsShowMainMsg(true);
}
