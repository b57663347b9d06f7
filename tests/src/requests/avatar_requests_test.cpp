// The player's avatars over the wire: a rename reaches the player's own avatar only for the one
// in use, the list replaces the presets, and an added avatar pays from both wallets and ends
// the dress-room mode only away from the own home.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/character/cd_avatar.h"
#include "context/character/cd_char.h"
#include "context/context_neighbours.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/edit/cd_edit_mode.h"
#include "context/field/qm_field_world.h"
#include "requests/qm_request_avatar.h"
#include "scripted_uris.h"
#include "../social_requests_fixture.h"

namespace {

// What the presets tell the windows, in the order told.
struct AvatarWindows {
  // All four signals write into this one list, so a test that compares the whole vector checks the
  // order and the absence of extra signals as well as their presence.
  std::vector<std::string> calls;
  std::vector<rt::ScopedConnection> heard;
  // The handlers capture the raw this pointer, so the object must stay at one address once it
  // listens. The test class therefore holds it by shared_ptr and never copies it.
  void Listen(CDAvatarPreset& presets) {
    heard.emplace_back(presets.OnPresetsChanged().Connect([this] { calls.push_back("Reflash"); }));
    heard.emplace_back(presets.OnListReplied().Connect([this] { calls.push_back("Lists"); }));
    // The flag is folded into the text, so a single vector comparison proves both that the signal
    // came and which value it carried.
    heard.emplace_back(presets.OnAvatarAdded().Connect(
        [this](bool atOwnHome) { calls.push_back(atOwnHome ? "Added at home" : "Added away"); }));
    heard.emplace_back(presets.OnWornLookChanged().Connect(
        [this](bool rebuilt) { calls.push_back(rebuilt ? "Preview rebuilt" : "Preview"); }));
  }
};

// Only RebuildOwnCharacters is counted. The other two overrides are inert answers, so a test sees
// nothing of them.
struct OwnCharacters : IQmContextCharacters {
  int rebuilt = 0;
  bool RoomCharUpdateEffectBuff(const std::vector<int32_t>&, const std::vector<int32_t>&) override { return false; }
  void RebuildOwnCharacters() override { ++rebuilt; }
  void RoomCharShowTitle() override {}
};

// The kind is read afresh on every call, so a test can move the player from one field to another
// between two requests without installing a new world.
struct FieldOfKind : QmNoFieldWorld {
  FieldType kind = FieldType::Dovrel;
  FieldType CurFieldType() const override { return kind; }
};

}  // namespace

class AvatarRequestsTest : public SocialRequestsTest {
 protected:
  // The base set-up runs first because the lines after it already use the user and the presets.
  // The avatar in use starts as id 1 named "Mira", which is what the tests compare against when
  // they address avatar 1 or avatar 2.
  void SetUp() override {
    SocialRequestsTest::SetUp();
    windows_->Listen(*CDAvatarPreset::Get());
    // The seams get shared pointers that the test keeps too, so it can change the field kind and
    // read the rebuild count while the code under test uses the same objects.
    FieldWorldSeam().Install(world_);
    ContextCharactersSeam().Install(characters_);
    PlazaDressChangeSeam().Install(QmPlazaDressChange([this] { ++plazaTold_; }));
    ClientData::MyUser()->Avatar->AvatarId = 1;
    ClientData::MyUser()->Avatar->SetAvatarName(std::string("Mira"));
  }
  // The queue must be idle before a test reads any result. An ASSERT that fails here leaves only
  // this helper, so the calling test goes on to its own expectations.
  void Run(const char* name, rt::Routine routine) {
    ASSERT_TRUE(QmRequest::Request(name, std::move(routine)));
    ASSERT_TRUE(QueueIdle());
  }
  // Gives nullopt both for a preset that does not exist and for one without a name, so an expected
  // nullopt proves no more than that no name is held under the id.
  static std::optional<std::string> PresetName(int32_t id) {
    std::shared_ptr<CDAvatar> preset = CDAvatarPreset::Get()->GetAvatar(id);
    return preset ? preset->AvatarName() : std::nullopt;
  }
  std::shared_ptr<AvatarWindows> windows_ = std::make_shared<AvatarWindows>();
  std::shared_ptr<FieldOfKind> world_ = std::make_shared<FieldOfKind>();
  std::shared_ptr<OwnCharacters> characters_ = std::make_shared<OwnCharacters>();
  int plazaTold_ = 0;
};

TEST_F(AvatarRequestsTest, AListReplacesThePresetsAndARenameReachesThePlayerOnlyForTheAvatarInUse) {
  // Checks first that the reply file scripts the three addresses, so a missing entry is reported
  // by its address and not as a puzzling mismatch further down. EXPECT lets the loop name all that
  // are missing.
  const std::set<std::string> scripted = ScriptedUris({"homelife_replies.json"});
  for (const char* uri : {"dovrel_game://v1/character/avatar/change/name", "dovrel_game://v1/character/avatar/get/list",
                          "dovrel_game://v1/character/avatar/expand/slot"})
    EXPECT_TRUE(scripted.count(uri)) << uri;
  Run("QmRequest._GetAvatarList", QmRequestAvatar::_GetAvatarList());
  EXPECT_EQ(PresetName(2), std::optional<std::string>("Mira on holiday"));
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Lists"});

  // The reply renames avatar 2 with isUse false while the player wears avatar 1, so preset 2 must
  // change and the player's own avatar must still read "Mira".
  Replies(R"({"replies": {"dovrel_game://v1/character/avatar/change/name": {"data": {"userAvatar":
      {"avatarId": 2, "avatarName": "Beach day", "characterId": 1, "isUse": false}}}}})");
  Run("QmRequest._AvatarNameChange", QmRequestAvatar::_AvatarNameChange(2, "Beach day"));
  EXPECT_EQ(PresetName(2), std::optional<std::string>("Beach day"));
  EXPECT_EQ(ClientData::MyUser()->Avatar->AvatarName(), std::optional<std::string>("Mira")) << "not the avatar in use";

  ReplyFile("homelife_replies.json");
  // The counterpart: avatar 1 is the one in use, so one rename has to show in two places, the
  // preset and the player's own avatar.
  Run("QmRequest._AvatarNameChange", QmRequestAvatar::_AvatarNameChange(1, "Mira at work"));
  EXPECT_EQ(PresetName(1), std::optional<std::string>("Mira at work"));
  EXPECT_EQ(ClientData::MyUser()->Avatar->AvatarName(), std::optional<std::string>("Mira at work"));
  // Two renames have been sent by now, for avatar 2 and then avatar 1, so the last body is the one
  // to look at.
  EXPECT_EQ(Int64(Bodies("dovrel_game://v1/character/avatar/change/name").back(), "avatarId"), 1);
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

TEST_F(AvatarRequestsTest, AnAddedAvatarPaysFromBothWalletsAndEndsTheDressRoomOnlyAwayFromHome) {
  // The refusal comes first, while preset 3 is still absent. Gold 5000 and free cash 300 must stay
  // as they are, which shows that nothing is deducted before the server agrees.
  Replies(R"({"replies": {"dovrel_game://v1/character/avatar/expand/slot": {"result": 600003}}})");
  ClientData::MyUser()->Profile->SetGold(5000);
  ClientData::MyUser()->Profile->SetCash_Free(300);
  auto look = std::make_shared<CDAvatar>();
  look->SetAvatarName(std::string("Mira in the garden"));
  Run("QmRequest._AvatarSlotExpand", QmRequestAvatar::_AvatarSlotExpand(look));
  EXPECT_EQ(PresetName(3), std::nullopt);
  EXPECT_EQ(ClientData::MyUser()->Profile->Gold(), 5000);
  EXPECT_EQ(ClientData::MyUser()->Profile->Cash_Free(), 300);
  EXPECT_TRUE(windows_->calls.empty());

  ReplyFile("homelife_replies.json");
  // The same look is added once per field kind, with the same scripted reply. Dovrel must yield
  // "Added at home" and Square "Added away", in that order.
  for (FieldType kind : {FieldType::Dovrel, FieldType::Square}) {
    world_->kind = kind;
    Run("QmRequest._AvatarSlotExpand", QmRequestAvatar::_AvatarSlotExpand(look));
  }
  EXPECT_EQ(PresetName(3), std::optional<std::string>("Mira in the garden"));
  // The reply's wallet: the login's 10 cash less the third slot's 200.
  EXPECT_EQ(ClientData::MyUser()->Profile->Cash_Free(), -190);
  // The edit mode's copy of the profile has to follow too. The profile held 300 before, so taking
  // 200 off locally, once or twice, would give 100 or -100; -190 comes only from the wallet in the
  // reply.
  EXPECT_EQ(CDEditMode::Get()->EditProfile->Cash_Free(), -190);
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"Added at home", "Added away"}));
  EXPECT_EQ(MessageIds().back(), 7321);
  const auto sent = Bodies("dovrel_game://v1/character/avatar/expand/slot");
  // The ASSERTs here and below guard the next access: back() on an empty vector, or a dereferenced
  // null pointer, would bring down the run where a failed check is wanted.
  ASSERT_FALSE(sent.empty());
  const OVValue* avatar = sent.back()->Find("userAvatar");
  ASSERT_TRUE(avatar && avatar->AsDictionary());
  const OVValue* name = avatar->AsDictionary()->Find("avatarName");
  ASSERT_TRUE(name && name->AsString());
  EXPECT_EQ(*name->AsString(), "Mira in the garden");
}

// Switching the avatar in use rebuilds the player's character from the new one, and the dress
// room's preview from scratch when the character differs; the plaza hears of it only there.
TEST_F(AvatarRequestsTest, SwitchingTheAvatarInUseRebuildsThePlayersCharacter) {
  // The list is fetched first so that presets 1 and 2 exist before the switch. Its own "Lists"
  // signal is then cleared, which leaves only the switch's signals to compare.
  Run("QmRequest._GetAvatarList", QmRequestAvatar::_GetAvatarList());
  windows_->calls.clear();
  world_->kind = FieldType::Square;
  Replies(R"({"replies": {"dovrel_game://v1/character/change": {"data": {"modifiedUserAvatarInfo": {"updated": {
      "1": {"avatarId": 1, "avatarName": "Mira", "characterId": 1, "isUse": false},
      "2": {"avatarId": 2, "avatarName": "Mira on holiday", "characterId": 2, "isUse": true}}, "removed": []}}}}})");
  // The character starts as 1 and the reply gives avatar 2 character 2. That difference is what
  // makes the expected signal "Preview rebuilt" and not plain "Preview".
  ClientData::MyUser()->Avatar->SetCharacterId(1);
  Run("QmRequest._CharChange", QmRequestAvatar::_CharChange(2));
  EXPECT_EQ(Int64(Bodies("dovrel_game://v1/character/change").back(), "avatarId"), 2);
  EXPECT_EQ(ClientData::MyUser()->Avatar->AvatarId, 2);
  EXPECT_EQ(ClientData::MyUser()->Char->Char_ID(), 2);
  EXPECT_EQ(characters_->rebuilt, 1);
  EXPECT_EQ(plazaTold_, 1);
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"Reflash", "Preview rebuilt"}));
  EXPECT_EQ(MessageIds().back(), 7317);

  // A refusal changes nothing.
  Replies(R"({"replies": {"dovrel_game://v1/character/change": {"result": 600003}}})");
  Run("QmRequest._CharChange", QmRequestAvatar::_CharChange(1));
  EXPECT_EQ(ClientData::MyUser()->Avatar->AvatarId, 2);
  // The count runs on through the test, so 1 here means that the refused switch added no second
  // rebuild.
  EXPECT_EQ(characters_->rebuilt, 1);
}

// Taking everything off an avatar not in use changes its pieces' records but neither rebuilds
// the player's characters nor tells the plaza; taking it off the avatar in use does both once.
TEST_F(AvatarRequestsTest, TakingEverythingOffRebuildsTheCharactersOnlyForTheAvatarInUse) {
  // The field is the square for both cases, so when the plaza is not told for avatar 2, the reason
  // is the avatar and not the place.
  world_->kind = FieldType::Square;
  CDInventory& inventory = *ClientData::MyUser()->Inventory;
  // Piece 500 is worn by avatar 1, the one in use, and piece 501 by avatar 2, so each case below
  // takes off exactly one of them.
  for (auto [key, avatar] : {std::pair<int64_t, int32_t>{500, 1}, std::pair<int64_t, int32_t>{501, 2}}) {
    auto piece = std::make_shared<CDInventoryUniqItem>();
    piece->Item_UniqueKey = key;
    piece->AvatarId = avatar;
    inventory.UniqueItemList.push_back(piece);
  }
  struct Case {
    int32_t avatarId;
    int64_t piece;
    int rebuilt;
  };
  // The order matters because neither counter is reset between the cases: avatar 2 must leave both
  // at 0, then avatar 1 raises both to 1. Swapped, the second case would find 1 where it expects
  // 0.
  for (const Case& c : {Case{2, 501, 0}, Case{1, 500, 1}}) {
    SCOPED_TRACE(c.avatarId);
    // The piece's key appears twice in the reply, as the key of the updated map and as the
    // record's id. The record's avatarId 0 is what the inventory must show afterwards.
    Replies(R"({"replies": {"dovrel_game://v1/character/avatar/unequip/allDressroomItem": {"data":
        {"modifiedUserDressroomItemInfo": {"updated": {")" + std::to_string(c.piece) + R"(": {"id": )" +
            std::to_string(c.piece) + R"(, "itemId": 0, "avatarId": 0}}, "removed": []}}}}})");
    Run("QmRequest._UnequipAll", QmRequestAvatar::_UnequipAllAvatarEquipedItem(c.avatarId));
    EXPECT_EQ(inventory.GetUniqItemByUniqueKey(c.piece)->AvatarId, 0) << "taken off";
    EXPECT_EQ(characters_->rebuilt, c.rebuilt);
    EXPECT_EQ(plazaTold_, c.rebuilt);
    // The flag is static and so outlives a single request; it is checked in each pass so that one
    // case cannot leave it set for the next.
    EXPECT_FALSE(QmRequestAvatar::IsCurAvatarChanged);
    EXPECT_EQ(MessageIds().back(), 7337);
  }
}

