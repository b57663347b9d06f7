#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "characters/movement/qm_move_services.h"
#include "characters/movement/qm_shared_space_moves.h"
#include "context/chat/qm_shared_spaces.h"
#include "requests/qm_deep_link_url.h"
#include "requests/qm_request_avatar.h"
#include "requests/qm_request_board.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_lucky_box.h"
#include "requests/qm_request_pet_care.h"
#include "requests/qm_request_visit.h"
#include "social/qm_online_push_actions.h"
#include "social/qm_plaza_request_answers.h"
#include "social/qm_social_answers.h"
#include "social/qm_space_characters.h"
#include "social/qm_space_field_adapter.h"
#include "ui/windows/guild/qm_main_menu_guild.h"
#include "ui/windows/qm_ui_window_main_menu.h"

void QmWireSocial() {
  // The other players stand on the space's field as characters; the own avatar is the room
  // character. The field is rebuilt behind the loading screen, the camera on the avatars' bodies.
  auto avatars = std::make_shared<QmSpaceCharacters>();
  SpaceFieldSeam().Install(std::make_shared<QmSpaceFieldAdapter>(avatars));
  SpaceAvatarsSeam().Install(avatars);
  SpacePetsSeam().Install(std::make_shared<QmSpacePets>(avatars));
  // The chat replies, the lounge replies and a visit from a shared space reach the managers.
  ChatSpacesSeam().Install(MakeSocialChatSpaces());
  GuildLoungeSeam().Install(MakeSocialGuildLounge());
  SpaceLeaveSeam().Install(MakeSocialSpaceLeave());
  SharedSpacesSeam().Install(MakeSocialSharedSpaces());
  MainMenuGuildSeam().Install(MakeQmMainMenuGuild());
  // The plaza's players as the board's plaza requests list them (the player left out).
  PlazaChannelPlayersSeam().Install(MakeQmPlazaChannelPlayers());
  // A lucky-box draw made in the plaza names the plaza and its channel.
  PlazaDrawPlaceSeam().Install(MakeQmPlazaDrawPlace());
  // A new look or pet is told to the plaza (the manager acts only while its chat is connected).
  PlazaDressChangeSeam().Install(
      QmPlazaDressChange([] { SharedSpacesSeam().Get().DressChange_ModifyPlayer2Req(FieldType::Square); }));
  PlazaPetChangeSeam().Install(QmPlazaPetChange([](int32_t petId, int32_t evolution, bool equipped) {
    SharedSpacesSeam().Get().PetChange_ModifyPlayer2Req(FieldType::Square, petId, evolution, equipped);
  }));
  DeepLinkPlazaSeam().Install(MakeQmDeepLinkPlaza());
  SharedSpaceMovesSeam().Install(MakeQmSharedSpaceMoves());
  QmInstallSocialPushes();
  QmInstallOnlinePushActions();
}
