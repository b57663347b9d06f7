// The member's picture of the guild's rows (the join requests, the donations, the guild square's
// members): a player without a photo shows the placeholder, as the friend rows do, not an empty
// square.

#include <gtest/gtest.h>

#include <functional>

#include "context/guild/cd_guild_popups.h"
#include "gamedata/pets_shops/guild_level_table.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/social/qm_ui_layout_donation_list_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_mgr_list_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_visit_slot.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

// Each entry of the table pairs a label with a callable that makes a list from one row template,
// fills it with a single player who has no photo address, and returns that row's picture. The rows
// are built only when a callable runs, so the table itself holds no widgets. The shared check from
// the fixture then receives the whole table and does the comparing. The join request and donation
// rows start from the same member record, while the guild square row needs a channel player view
// instead.
class GuildMemberPhotoPlaceholderTest : public SocialRowsTest {
 protected:
  static GuildMember Member() {
    // No photo address is set on the record or its profile, and that absence is the state under
    // test. Filling one in here would change what both rows using this record prove.
    GuildMember m;
    m.playerId = "p2";
    m.profile = std::make_shared<UserBriefProfile>();
    m.profile->playerId = "p2";
    m.profile->nickname = "Juno";
    m.profile->level = 7;
    return m;
  }
};

TEST_F(GuildMemberPhotoPlaceholderTest, AMemberWithoutAPhotoShowsThePlaceholder) {
  OpenTables(Quenmar::GameData::DBC_CreateTableSql(Quenmar::GameData::DBC_GuildLevelTable::TableInfo()));
  const std::vector<PictureCase> rows = {
      {"join request",
       [this] {
         using Slot = QmUILayoutGuildMgrListSlot;
         MakeList<Slot>("GuildMgrListSlot.template");
         Fill<Slot>(std::vector<std::shared_ptr<Slot::ReqGuildListSlotData>>{
             std::make_shared<Slot::ReqGuildListSlotData>(std::make_shared<GuildMember>(Member()))});
         return PictureOf<Slot>("m_UrlLoader");
       }},
      {"donation",
       [this] {
         using Slot = QmUILayoutDonationListSlot;
         MakeList<Slot>("DonationListSlot.template");
         Fill<Slot>(std::vector<std::shared_ptr<Slot::DonationListSlotData>>{
             std::make_shared<Slot::DonationListSlotData>(std::make_shared<CDGuildDonationPopupInfo>(Member()))});
         return PictureOf<Slot>("m_UrlLoader");
       }},
      {"guild square member",
       [this] {
         using Slot = QmUILayoutGuildVisitSlot;
         MakeList<Slot>("GuildVisitSlot.template");
         QmChannelPlayerView<Guild_PlayerData> p;
         p.playerId = "p2";
         p.nickname = "Juno";
         // The level lives in the nested player data, which has to be allocated before it can be
         // written.
         p.PlayerData = std::make_shared<Guild_PlayerData>();
         p.PlayerData->level = 7;
         Fill<Slot>(std::vector<std::shared_ptr<Slot::GuildSlotData>>{std::make_shared<Slot::GuildSlotData>(p)});
         return PictureOf<Slot>("UserPhoto");
       }},
  };
  ExpectEachShowsThePlaceholder(rows);
}

}  // namespace
}  // namespace social_rows_test
