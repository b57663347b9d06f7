#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "characters/movement/qm_move_services.h"
#include "context/chat/qm_shared_spaces.h"
#include "context/social/qm_social_neighbours.h"
#include "requests/qm_deep_link_url.h"
#include "requests/qm_request_avatar.h"
#include "requests/qm_request_board.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_guild_management.h"
#include "requests/qm_request_lucky_box.h"
#include "requests/qm_request_pet_care.h"
#include "requests/qm_request_visit.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_social_answers.h"
#include "social/qm_space_characters.h"
#include "social/qm_space_field_adapter.h"
#include "social/qm_square_mgr.h"
#include "ui/windows/guild/qm_guild_window_ports.h"
#include "ui/windows/qm_ui_window_main_menu.h"

namespace {

// The main menu's guild button enters the lounge; its other two guild buttons are the guild
// requests.
class SocialMainMenuGuild final : public IQmMainMenuGuild {
 public:
  void EnterGuildLounge() override {
    if (QmGuildMgr* guild = QmGuildMgr::Get()) guild->GetGuildInfo(false);
  }
  void RequestRejectConfirm() override {
    QmRequestGuild::Queue("QmRequest._ConfirmRejectJoinGuild", QmRequestGuild::_ConfirmRejectJoinGuild());
  }
  void RequestRecoverContribution(bool pay) override {
    QmRequestGuildManagement::Queue("QmRequest._RequestRecoverContribution",
                                    QmRequestGuildManagement::_RequestRecoverContribution(pay));
  }
};

// An in-game link goes home or into the plaza through the plaza manager.
class SocialDeepLinkPlaza final : public IQmDeepLinkPlaza {
 public:
  bool GoDovrel() override {
    QmSquareMgr* square = QmSquareMgr::Get();
    if (!square) return false;
    square->GoDovrel();
    return true;
  }
  bool ChannelJoin(int32_t channel) override {
    QmSquareMgr* square = QmSquareMgr::Get();
    if (!square) return false;
    square->_ChannelJoin(channel, true);
    return true;
  }
};

// The own avatar's walks and spot check-outs in a shared space go to its channel.
class SocialSpaceMoves final : public IQmSharedSpaceMoves {
 public:
  void SendActionCheckOut(FieldType field, int32_t spotIndex) override {
    SharedSpacesSeam().Get().SendActionCheck(field, spotIndex, false);
  }
  void SendActionMove(FieldType field, TileCoord target, const QmSegmentMap& path,
                      const std::optional<QmSegmentMap>& petPath) override {
    SharedSpacesSeam().Get().SendActionMove(field, QmSpaceTile{target.x, target.y}, Segments(path),
                                            petPath ? Segments(*petPath) : QmPathSegments{});
  }

 private:
  static QmPathSegments Segments(const QmSegmentMap& path) {
    QmPathSegments segments;
    for (const auto& [node, run] : path) segments.try_emplace(node, run);
    return segments;
  }
};

}  // namespace

void QmWireSocial() {
  // The other players stand on the space's field as characters; the own avatar is the room
  // character. The field is rebuilt behind the loading screen, the camera on the avatars' bodies.
  auto avatars = std::make_shared<QmSpaceCharacters>();
  SpaceFieldSeam().Install(std::make_shared<QmSpaceFieldAdapter>(avatars));
  SpaceAvatarsSeam().Install(avatars);
  SpacePetsSeam().Install(std::make_shared<QmSpacePets>(avatars));
  // The chat replies, the lounge replies and a visit from a shared space reach the managers.
  ChatSpacesSeam().Install(std::make_shared<QmChatSpaceAnswers>());
  GuildLoungeSeam().Install(MakeSocialGuildLounge());
  SpaceLeaveSeam().Install(MakeSocialSpaceLeave());
  SharedSpacesSeam().Install(MakeSocialSharedSpaces());
  MainMenuGuildSeam().Install(std::make_shared<SocialMainMenuGuild>());
  // The plaza's players as the board's plaza requests list them (the player left out).
  PlazaChannelPlayersSeam().Install(QmPlazaChannelPlayers([]() -> std::optional<std::vector<std::string>> {
    QmSquareMgr* square = QmSquareMgr::Get();
    if (!square || !square->IsChatServerConnecting || SpaceFieldSeam().Get().CurFieldType() != FieldType::Square)
      return std::nullopt;
    std::vector<std::string> ids;
    for (const auto& [id, member] : square->Players())
      if (!member->bMyChar) ids.push_back(id);
    return ids;
  }));
  // A lucky-box draw made in the plaza names the plaza and its channel.
  PlazaDrawPlaceSeam().Install(QmPlazaDrawPlace([]() -> std::optional<QmDrawPlace> {
    QmSquareMgr* square = QmSquareMgr::Get();
    if (!square || SpaceFieldSeam().Get().CurFieldType() != FieldType::Square) return std::nullopt;
    return QmDrawPlace{QmSquareMgr::mSquare_ID(), square->m_CurChannelID};
  }));
  // A new look or pet is told to the plaza (the manager acts only while its chat is connected).
  PlazaDressChangeSeam().Install(
      QmPlazaDressChange([] { SharedSpacesSeam().Get().DressChange_ModifyPlayer2Req(FieldType::Square); }));
  PlazaPetChangeSeam().Install(QmPlazaPetChange([](int32_t petId, int32_t evolution, bool equipped) {
    SharedSpacesSeam().Get().PetChange_ModifyPlayer2Req(FieldType::Square, petId, evolution, equipped);
  }));
  DeepLinkPlazaSeam().Install(std::make_shared<SocialDeepLinkPlaza>());
  SharedSpaceMovesSeam().Install(std::make_shared<SocialSpaceMoves>());
  QmInstallSocialPushes();
}
