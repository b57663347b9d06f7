// The contexts' set-up requests reach the shown field: a reply's change set or a local change
// log becomes a set-up step on the task group, which adds and removes the placed objects; a
// field that is not the player's own is left alone.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/build/qm_context_field_world.h"
#include "field/build/qm_task_setting_field.h"
#include "../../field_placement_fixture.h"
#include "../field_player_home.h"
#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "offline/qm_local_home_messages.h"

namespace field_placement_test {
namespace {

using FieldObjectsInfo = ModifiedInfo<int64_t, UserFieldObject>;

// Starts each case with two placed objects, client keys 1 and 2 with server keys 11 and 12, so a
// case can tell from the registry what a request added, removed or left alone.
class ContextFieldWorldTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    // Makes field_record_ the player's own field, which the requests must name to have an effect.
    // The returned client data is kept for the life of the fixture.
    data_ = UseAsPlayersHome(field_record_);
    home_ = ClientData::MyUser()->Home.get();
    Put(100, 1, 11, {1, 1});
    Put(100, 2, 12, {3, 3});
    // The starting objects are built by running the task directly, so world_ has handled nothing
    // before a case makes its first request.
    auto build = std::make_shared<QmTask_SettingField>(field_record_, 195, std::nullopt, false);
    registry_->StartRoutine(build->_DoTask(nullptr));
    harness_.Step(5);
    ASSERT_EQ(registry_->Count(), 2);
  }
  // Writes only the record; nothing is placed in the registry until a build runs.
  std::shared_ptr<CDFieldObject> Put(int32_t itemId, int64_t clientKey, int64_t uniqueKey, TileCoord tile) {
    auto record = Record(itemId, clientKey, uniqueKey, tile);
    field_record_->FieldObjectDic.Set(clientKey, record);
    return record;
  }
  // Carries just the id, the key by which a change set names an object. Item and tile are in the
  // record made by Put.
  static proto::Obj<UserFieldObject> Server(int64_t id) {
    auto object = std::make_shared<UserFieldObject>();
    object->id = id;
    return object;
  }

  std::shared_ptr<ClientData> data_;
  CDHome* home_ = nullptr;
  std::shared_ptr<CDField> field_record_ = std::make_shared<CDField>();
  QmContextFieldWorld world_;
};

// Change sets use server keys while the registry is asked by client key: 13 is the object with
// client key 3, and 12 the one with client key 2.
TEST_F(ContextFieldWorldTest, AReplysChangeSetAddsAndRemovesPlacedObjects) {
  Put(100, 3, 13, {5, 5});  // the reply's new object, already in the home's records
  field_record_->FieldObjectDic.Remove(2);
  auto info = std::make_shared<FieldObjectsInfo>();
  info->added.emplace();
  info->added->try_emplace(13, Server(13));
  info->removed = std::vector<int64_t>{12};
  world_.QueueSettingField(field_record_.get(), info);
  harness_.Step(5);
  EXPECT_TRUE(registry_->IsHaveFurnitureByClientKey(1));
  EXPECT_FALSE(registry_->IsHaveFurnitureByClientKey(2));
  EXPECT_TRUE(registry_->IsHaveFurnitureByClientKey(3));
}

// With a null change set the records alone decide: 1 has lost its record and goes, 2 stays and 4
// is added.
TEST_F(ContextFieldWorldTest, WithoutAChangeSetTheWholeFieldIsBuiltAgain) {
  field_record_->FieldObjectDic.Remove(1);
  Put(100, 4, 14, {7, 7});
  world_.QueueSettingField(field_record_.get(), nullptr);
  harness_.Step(5);
  EXPECT_FALSE(registry_->IsHaveFurnitureByClientKey(1));
  EXPECT_TRUE(registry_->IsHaveFurnitureByClientKey(2));
  EXPECT_TRUE(registry_->IsHaveFurnitureByClientKey(4));
}

// Both lists hold server keys. The case leaves the two records in the field, so it is the log that
// takes the objects away.
TEST_F(ContextFieldWorldTest, ALocalChangeLogRemovesObjectsAndCollectFarms) {
  QmPacketFieldModifiedInfo log;
  log.RemoveFieldObjectList = {11};
  log.RemoveCollectFarmList = {12};
  world_.QueueSettingFieldLocal(field_record_.get(), log);
  harness_.Step(5);
  EXPECT_EQ(registry_->Count(), 0);
}

// Applied to the player's field, this change set would empty the registry, so a count of 2 shows
// that both the other field and the null one were ignored.
TEST_F(ContextFieldWorldTest, AFieldThatIsNotThePlayersOwnIsLeftAlone) {
  auto friendsField = std::make_shared<CDField>();
  auto info = std::make_shared<FieldObjectsInfo>();
  info->removed = std::vector<int64_t>{11, 12};
  world_.QueueSettingField(friendsField.get(), info);
  world_.QueueSettingField(nullptr, info);
  harness_.Step(5);
  EXPECT_EQ(registry_->Count(), 2);
}

}  // namespace
}  // namespace field_placement_test
