// The avatar presets: a row per preset and the expand row while the storage can grow; the preset
// scene shapes the new avatar from body 100's defaults with nothing worn, prices the next slot
// and hands its suggested name to the name window.

#include "dress_room_fixture.h"
#include "network/messages/home_records.h"
#include "context/character/cd_avatar.h"
#include "ui/slots/economy/qm_ui_layout_avatar_preset_slot.h"
#include "ui/windows/dress_room/qm_ui_window_avatar_preset.h"
#include "ui/windows/home_edit/qm_ui_window_room_name_edit.h"

namespace framework_test {
namespace dress_room_test {
namespace {

class AvatarPresetTest : public DressRoomWindowTest {
 protected:
  AvatarPresetTest() {
    UseModes({Mode(eQmUIMode::Room_Dress, {eQmWindowType::Dressroom_main})});
    UserAvatar first;
    first.avatarId = 1;
    first.characterId = 200;
    CDAvatarPreset::Get()->AddAvatar(&first);
  }
};

TEST_F(AvatarPresetTest, TheListHasARowPerPresetAndOneToGrowWhileAStepIsLeft) {
  QmUIWindowAvatarPreset* w = QmUIMode::WindowAvatarPreset();
  ASSERT_NE(w, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(w);
  h.Step(3);
  EXPECT_EQ(CDAvatarPreset::Get()->AvatarExpandId(), 1);
  EXPECT_EQ(w->mAvatarPresetSlotDatas.size(), 2u) << "the preset and the expand row";
  QmUIWindow::CloseWindow(w);
  h.Step(3);
  EXPECT_TRUE(w->mAvatarPresetSlotDatas.empty());
}

// A preset row's name button reaches the name window through the shown preset list, which stops
// listening once hidden.
TEST_F(AvatarPresetTest, ARowsNameButtonOpensTheNameWindowWhileTheListShows) {
  QmUIWindowAvatarPreset* w = QmUIMode::WindowAvatarPreset();
  ASSERT_NE(w, nullptr);
  QmUIWindow::ShowWindow(w);
  h.Step(3);
  QmUILayoutAvatarPresetSlot* preset = nullptr;
  for (QmUILayoutAvatarPresetSlot* row : w->GetGameObject()->GetComponentsInChildren<QmUILayoutAvatarPresetSlot>(true))
    if (auto data = row->MySlotData(); data && data->Avatar) preset = row;
  ASSERT_NE(preset, nullptr);
  QmUIWindowRoomNameEdit* names = QmUIWindowRoomNameEdit::Current();
  ASSERT_NE(names, nullptr);
  preset->OnBtn_EditName();
  h.Step(3);
  EXPECT_TRUE(names->IsShowWindow());
  QmUIWindow::CloseWindow(names);
  QmUIWindow::CloseWindow(w);
  h.Step(3);
  EXPECT_FALSE(w->IsListeningWhileShown()) << "a hidden list hears nothing";
}

TEST_F(AvatarPresetTest, ThePresetSceneStartsFromBody100WithNothingWornAndPricesTheNextSlot) {
  Own(1, 10, 0, eEquip::Clothes);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  w->SetScene(Scene::AVATAR_PRESET);
  EXPECT_EQ(Edit().Char_ID(), 100);
  EXPECT_EQ(Edit().EyeColorDataID(), 31);
  EXPECT_EQ(Edit().FaceSkinDataID(), 36);
  EXPECT_EQ(Edit().GetSkinEquipItem(eEquip::Clothes), nullptr);
  EXPECT_EQ(Edit().ChangeBuyPriceValue(), 300);
  EXPECT_FALSE(Edit().IsSale());
  EXPECT_TRUE(Edit().IsEnabledConfirm()) << "confirm stays on in this scene";
  EXPECT_FALSE(Edit().IsEnabledRollback());
  w->OnCharPreviewItemEquip();
  EXPECT_EQ(neighbours->addAvatarNames, std::vector<std::string>{"Second"});
  EXPECT_EQ(KeyIn(*User().Char, eEquip::Clothes), 1) << "the player's own look is untouched";
}

}  // namespace
}  // namespace dress_room_test
}  // namespace framework_test
