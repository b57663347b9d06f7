// The wall and floor skins of local zones and their count as placed items.

#include <gtest/gtest.h>

#include "offline/qm_db_home.h"
#include "offline/qm_db_user.h"
#include "offline/qm_db_zone_skins.h"
#include "offline/qm_local_packet_records.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

// Skins: 60 a wall (ceiling) skin, 61 a floor skin, 62 a background skin.
class LocalZoneSkinsTest : public LocalTest {
 protected:
  void SetUp() override {
    LocalTest::SetUp();
    Tables("INSERT INTO ItemData (ItemId, ItemType, PlaceType, PlaceSkinType) VALUES (60, 2, 1, 2), (61, 2, 1, 1),"
           " (62, 2, 1, 0);");
    user_ = std::make_shared<QmDBUser>(true, "me", 3000);
    field_ = std::make_shared<QmDBField>();
    field_->Field_UniqueKey = 1;
    auto zone = std::make_shared<QmDBZone>();
    zone->Zone_UniqueKey = 5;
    field_->AddZone(zone);
    user_->Home->FieldDic = {{1, field_}};
  }
  static QmPacketInvenToZoneSkinItem Entry(int32_t zoneKey, int32_t itemId) {
    QmPacketInvenToZoneSkinItem entry;
    entry.SkinItem_ZoneUniqueKey = zoneKey;
    entry.Item_ID = itemId;
    return entry;
  }
  const QmDBZone& Zone() const { return *field_->GetZoneByUniqueKey(5); }
  std::shared_ptr<QmDBUser> user_;
  std::shared_ptr<QmDBField> field_;
};

TEST_F(LocalZoneSkinsTest, ASkinGoesToTheSlotOfItsKindAndCountsAsPlaced) {
  ASSERT_TRUE(QmDBZoneSkins::AddSkinItem(*field_, Entry(5, 60)));
  ASSERT_TRUE(QmDBZoneSkins::AddSkinItem(*field_, Entry(5, 61)));
  EXPECT_TRUE(QmDBZoneSkins::AddSkinItem(*field_, Entry(5, 62)));  // a zone takes no background
  EXPECT_FALSE(QmDBZoneSkins::AddSkinItem(*field_, Entry(9, 60)));
  EXPECT_EQ(Zone().Skin_Wall->Item_ID, 60);
  EXPECT_EQ(Zone().Skin_Wall->Zone_UniqueKey, 5);
  EXPECT_EQ(Zone().Skin_Floor->Item_ID, 61);
  EXPECT_EQ(user_->Home->GetFieldItemCount(60), 1);
  EXPECT_EQ(user_->Home->GetFieldItemCount(62), 0);

  std::shared_ptr<QmDBSkinItem> skin;
  EXPECT_TRUE(QmDBZoneSkins::GetSkinItem(*field_, 5, 1, skin));
  EXPECT_EQ(skin->Item_ID, 61);
  EXPECT_FALSE(QmDBZoneSkins::GetSkinItem(*field_, 5, 0, skin));
  EXPECT_EQ(skin->Item_ID, 0);

  ASSERT_TRUE(QmDBZoneSkins::RemoveSkinItemBySell(*field_, Entry(5, 61)));
  EXPECT_EQ(Zone().Skin_Floor->Item_ID, 0);
  EXPECT_EQ(Zone().Skin_Floor->Zone_UniqueKey, 0);
  EXPECT_EQ(Zone().Skin_Floor->placeSkinType, 1);
  EXPECT_EQ(Zone().Skin_Wall->Item_ID, 60);
}

}  // namespace
}  // namespace offline_test
