#include "social/qm_plaza_request_answers.h"

#include <optional>
#include <string>
#include <vector>

#include "requests/qm_deep_link_url.h"
#include "social/qm_space_world.h"
#include "social/qm_square_mgr.h"

namespace {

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

}  // namespace

std::shared_ptr<IQmDeepLinkPlaza> MakeQmDeepLinkPlaza() { return std::make_shared<SocialDeepLinkPlaza>(); }

// The plaza's players as the board's plaza requests list them (the player left out).
QmPlazaChannelPlayers MakeQmPlazaChannelPlayers() {
  return []() -> std::optional<std::vector<std::string>> {
    QmSquareMgr* square = QmSquareMgr::Get();
    if (!square || !square->IsChatServerConnecting || SpaceFieldSeam().Get().CurFieldType() != FieldType::Square)
      return std::nullopt;
    std::vector<std::string> ids;
    for (const auto& [id, member] : square->Players())
      if (!member->bMyChar) ids.push_back(id);
    return ids;
  };
}

// A lucky-box draw made in the plaza names the plaza and its channel.
QmPlazaDrawPlace MakeQmPlazaDrawPlace() {
  return []() -> std::optional<QmDrawPlace> {
    QmSquareMgr* square = QmSquareMgr::Get();
    if (!square || SpaceFieldSeam().Get().CurFieldType() != FieldType::Square) return std::nullopt;
    return QmDrawPlace{QmSquareMgr::mSquare_ID(), square->m_CurChannelID};
  };
}
