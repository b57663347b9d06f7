// Start-up registration for seams whose own files do not place it beside their accessor yet:
// each joins the registry before main, so the wiring check sees it even when nothing asks.

#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "field/grid/qm_field_path_finder.h"
#include "integration/qm_game_flow_port.h"
#include "integration/qm_platform_mgr.h"
#include "offline/qm_local_player_view.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_visit.h"
#include "requests/qm_social_field.h"
#include "runtime/base/seam.h"

RT_SEAM_AT_START(Tk2dMaterialMgrSeam);
RT_SEAM_AT_START(AtlasMaterialsSeam);
RT_SEAM_AT_START(FieldPathFinderSeam);
RT_SEAM_AT_START(GameFlowSeam);
RT_SEAM_AT_START(GoBackgroundSeam);
RT_SEAM_AT_START(LocalPlayerViewSeam);
RT_SEAM_AT_START(GuildLoungeSeam);
RT_SEAM_AT_START(VisitLoadingSeam);
RT_SEAM_AT_START(SpaceLeaveSeam);
RT_SEAM_AT_START(ChatSpacesSeam);
RT_SEAM_AT_START(OwnCharacterStandSeam);
RT_SEAM_AT_START(SocialFieldSeam);
