// The sample player's titles, reached as a player reaches them: the profile's title button opens
// the achievement book on its titles tab, which lists the titles her rewarded achievements earned
// (gold first, then silver, then bronze); a title worn there goes over her character and onto her
// profile, and taking it off clears both; a visited friend's plate shows the title she wears.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "characters/handler/qm_object_handler.h"
#include "characters/titles/qm_character_titles.h"
#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/home/cd_field_object.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field/placement/object_manager.h"
#include "field_flow_support.h"
#include "requests/qm_request_visit.h"
#include "../flow_fixture.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "ui/slots/activity/qm_ui_layout_achieve_main_slot.h"
#include "ui/slots/activity/qm_ui_layout_title_name_slot.h"
#include "ui/windows/achievement/qm_ui_window_achievement.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "../flow_windows_support.h"

namespace sample_titles {
namespace {

using flow_windows::Shown;
using flow_windows::Window;
using flow_windows::Child;
// A missing object or one without a label comes back as "(no label)", so a failed comparison says
// so. A label that is there but blank still gives "", which keeps the two cases apart.
std::string LabelText(eQmWindowType type, const std::string& path) {
  rt::GameObject* object = Child(type, path);
  rt::ui::UILabel* label = object ? object->GetComponent<rt::ui::UILabel>() : nullptr;
  return label ? label->text() : std::string("(no label)");
}
// Null until both the user and her profile exist, so polling conditions test it before reading a
// field. The pointer is borrowed from the user; call again rather than keep it.
CDProfile* Me() {
  CDUser* user = ClientData::MyUser();
  return user && user->Profile ? user->Profile.get() : nullptr;
}
// The title over the own character, as last set.
std::string PlateTitle() {
  // A null last title reads "(none)", while a title set to empty text reads "". The tests that
  // expect "" therefore need the plate to have been set to blank, not merely never set.
  QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
  return mine && mine->Titles().LastSettingTitle() ? *mine->Titles().LastSettingTitle() : std::string("(none)");
}

// The sample's rewarded achievements and their titles, in the list's order.
struct EarnedTitle {
  int32_t id;
  const char* title;
};
// The order matters beyond the list check: entry 1 (id 5) is the title worn and taken off, and
// entry 0 (id 6) is the text expected over the friend. Inserting or moving an entry changes what
// those tests use.
const EarnedTitle kEarned[] = {{6, "熱心なコレクター"}, {5, "ロビンの友達"}, {4, "新芽の農家"}, {7, "働き者のご近所さん"}};

// The helpers look the book up again on every call and cope with it being closed, so they can be
// polled while windows open and close.
class SampleTitlesTest : public flow_windows::SampleHomeFlowTest {
 protected:
  // The mode is asked for the window only while it is shown; a closed book is null here, and the
  // helpers below turn that into an empty list or a null row.
  QmUIWindowAchievement* Book() { return Shown(eQmWindowType::Achievement_main) ? QmUIMode::WindowAchievementMain() : nullptr; }
  // The profile opened from the top bar and its title button pressed.
  void OpenTitles() {
    // A fatal assertion here leaves only this helper, not the test that called it. Callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE so that they stop too.
    ASSERT_TRUE(Press(eQmWindowType::Room_Hud_Top, "Bar/Btn_Profile"));
    ASSERT_TRUE(Press(eQmWindowType::Profile_Main, "Bg/Buttons/Btn_Title"));
    // All the conditions must hold in the same poll: the toggle being on does not by itself show
    // that the list has been filled.
    ASSERT_TRUE(RunUntil([&] {
      QmUIWindowAchievement* book = Book();
      return book && book->Toggle_TitleNames && book->Toggle_TitleNames->value() && !book->ItemDatasTitle.empty() &&
             LoadingDone();
    }, 100000)) << "the title button opens the book on its titles tab, with titles";
    RunFrames(60);  // the book's opening slide
  }
  // Reads the book's title records instead of the drawn rows, so the answer does not depend on
  // which rows are on the screen. A row record without achievement info adds -1, keeping its place
  // in the list so that an exact comparison fails instead of passing over it.
  std::vector<int32_t> ListedTitles() {
    std::vector<int32_t> ids;
    if (QmUIWindowAchievement* book = Book())
      for (const auto& record : book->ItemDatasTitle)
        if (auto row = std::dynamic_pointer_cast<QmUILayoutTitleNameSlot::ItemSlotData>(record))
          ids.push_back(row->AchieveSetInfo() ? row->AchieveSetInfo()->m_AchievementId : -1);
    return ids;
  }
  // Finds a row by the achievement id in the data it currently draws, not by its position. Null
  // means the book is closed, its scroll view is missing or no drawn row has that id. The row
  // belongs to the scroll view, so look it up again after the book has been reopened.
  QmUILayoutTitleNameSlot* DrawnRow(int32_t id) {
    QmUIWindowAchievement* book = Book();
    if (!book || !book->AchieveTitleScrollView) return nullptr;
    for (QmUILayoutTitleNameSlot* row : book->AchieveTitleScrollView->FindDrawItems<QmUILayoutTitleNameSlot>(true, false))
      if (auto data = row->GetDrawData<QmUILayoutTitleNameSlot::ItemSlotData>();
          data && data->AchieveSetInfo() && data->AchieveSetInfo()->m_AchievementId == id)
        return row;
    return nullptr;
  }
};

TEST_F(SampleTitlesTest, TheProfilesTitleButtonListsTheTitlesHerRewardedAchievementsEarned) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_NO_FATAL_FAILURE(OpenTitles());
  std::vector<int32_t> expected;
  for (const EarnedTitle& earned : kEarned) expected.push_back(earned.id);
  // Comparing whole vectors checks order and count together: 6, 5, 4, 7 and nothing else, so an
  // extra or repeated title fails as well.
  EXPECT_EQ(ListedTitles(), expected) << "gold, silver, then the bronze ones by their order";
  EXPECT_EQ(Child(eQmWindowType::Achievement_main, "TitlePage/NoAchieve"), nullptr) << "no 'No titles yet'";
  for (const EarnedTitle& earned : kEarned) {
    SCOPED_TRACE(earned.id);
    QmUILayoutTitleNameSlot* row = DrawnRow(earned.id);
    ASSERT_NE(row, nullptr) << "each title has its row on the screen";
    EXPECT_EQ(row->Label_Title->text(), earned.title);
    rt::ui::UISprite* medal = row->Sprite_Medal.Get();
    ASSERT_NE(medal, nullptr);
    // A sprite name alone is not enough: it must also be found in the atlas the medal uses.
    EXPECT_TRUE(medal->atlas() && medal->atlas()->GetSprite(medal->spriteName()))
        << "the row draws its medal " << medal->spriteName();
    EXPECT_TRUE(row->Btn_UseTitle->ActiveInHierarchy()) << "none is worn yet";
  }
}

// The achievement she may claim heads her achievement list, and claimed from its row it becomes
// one more title.
TEST_F(SampleTitlesTest, TheAchievementReadyToClaimHeadsTheListAndClaimedBecomesATitle) {
  // This id is not in kEarned, so its arrival among the titles at the end comes from the claim and
  // not from the sample's starting state.
  constexpr int32_t kReady = 3;
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_NO_FATAL_FAILURE(OpenTitles());
  QmUIWindowAchievement* book = Book();
  ASSERT_NE(book, nullptr);
  ASSERT_FALSE(book->ItemDatas.empty());
  // The achievement records are read while the titles tab is still open; only the drawn row
  // further down needs the change of tab.
  auto first = std::dynamic_pointer_cast<QmUILayoutAchieveMainSlot::ItemSlotData>(book->ItemDatas.front());
  ASSERT_TRUE(first && first->AchieveSetInfo());
  EXPECT_EQ(first->AchieveSetInfo()->m_AchievementId, kReady) << "the claimable one comes first";
  EXPECT_TRUE(first->AchieveSetInfo()->IsEnableComplete);
  ASSERT_TRUE(book->Toggle_Achievement);
  TouchUIObject(book->Toggle_Achievement->GetGameObject());  // the achievements tab
  RunFrames(60);
  QmUILayoutAchieveMainSlot* row = nullptr;
  for (QmUILayoutAchieveMainSlot* drawn : book->AchieveScrollView->FindDrawItems<QmUILayoutAchieveMainSlot>(true, false))
    if (auto data = drawn->GetDrawData<QmUILayoutAchieveMainSlot::ItemSlotData>();
        data && data->AchieveSetInfo() && data->AchieveSetInfo()->m_AchievementId == kReady)
      row = drawn;
  ASSERT_NE(row, nullptr) << "its row is drawn";
  // The row's claim handler is called directly, whereas the wear and take-off buttons in the next
  // test are touched.
  row->OnClickGetReward();
  // The claim is awaited through the title records, so there is no need to go back to the titles
  // tab. Any position counts, as only the title's presence is checked.
  ASSERT_TRUE(RunUntil([&] {
    const std::vector<int32_t> titles = ListedTitles();
    return std::find(titles.begin(), titles.end(), kReady) != titles.end();
  }, 100000)) << "the claimed achievement is a title";
}

TEST_F(SampleTitlesTest, ATitleWornGoesOverTheCharacterAndOntoTheProfileAndTakenOffLeavesBoth) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_NO_FATAL_FAILURE(OpenTitles());
  const EarnedTitle& friendOfRovin = kEarned[1];
  QmUILayoutTitleNameSlot* row = DrawnRow(friendOfRovin.id);
  ASSERT_NE(row, nullptr);
  TouchUIObject(row->Btn_UseTitle.Get());
  // The profile's title id is the signal to wait for; the frames run after it give the title text
  // and the plate time to follow before they are read.
  ASSERT_TRUE(RunUntil([&] { return Me() && Me()->TitleID() == friendOfRovin.id; }, 100000)) << "the server took the title";
  RunFrames(10);
  EXPECT_EQ(Me()->Title(), friendOfRovin.title);
  EXPECT_EQ(PlateTitle(), friendOfRovin.title) << "over her character";
  for (const EarnedTitle& earned : kEarned) {
    SCOPED_TRACE(earned.id);
    QmUILayoutTitleNameSlot* drawn = DrawnRow(earned.id);
    ASSERT_NE(drawn, nullptr);
    // True for id 5 alone: its row must offer only the take-off button, while rows 6, 4 and 7 must
    // offer only the wear button. Checking both buttons on each row catches one that shows both or
    // neither.
    const bool worn = earned.id == friendOfRovin.id;
    EXPECT_EQ(drawn->Btn_UnUseTitle->ActiveInHierarchy(), worn);
    EXPECT_EQ(drawn->Btn_UseTitle->ActiveInHierarchy(), !worn);
  }

  // The book closed and the profile opened again shows it.
  rt::InputDevice::Back();
  ASSERT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Achievement_main) && LoadingDone(); }, 100000));
  RunFrames(30);
  // Closing the book may leave the profile showing or not; the top bar button is pressed only when
  // it is not, so both outcomes lead to the same window.
  if (!Shown(eQmWindowType::Profile_Main)) {
    ASSERT_TRUE(Press(eQmWindowType::Room_Hud_Top, "Bar/Btn_Profile"));
  }
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Profile_Main); }, 100000));
  RunFrames(30);
  EXPECT_EQ(LabelText(eQmWindowType::Profile_Main, "Bg/Info/Name/Title"), friendOfRovin.title);

  // Taken off again.
  ASSERT_TRUE(Press(eQmWindowType::Profile_Main, "Bg/Buttons/Btn_Title"));
  ASSERT_TRUE(RunUntil([&] { return DrawnRow(friendOfRovin.id) && LoadingDone(); }, 100000));
  RunFrames(60);
  // The row is fetched afresh because the earlier pointer dates from before the book was closed.
  row = DrawnRow(friendOfRovin.id);
  ASSERT_TRUE(row->Btn_UnUseTitle->ActiveInHierarchy()) << "the worn title offers to take it off";
  TouchUIObject(row->Btn_UnUseTitle.Get());
  // Title id 0 stands for no title worn; the text and the plate must then both be blank.
  ASSERT_TRUE(RunUntil([&] { return Me() && Me()->TitleID() == 0; }, 100000));
  RunFrames(10);
  EXPECT_EQ(Me()->Title(), "");
  EXPECT_EQ(PlateTitle(), "");
}

// Juno wears the title of her collection achievement: her home's name plate shows it.
TEST_F(SampleTitlesTest, AVisitedFriendWearsHerTitleOverHerCharacter) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_TRUE(QmRequestVisit::QueueUserVisit("loopback-friend-1", false));
  // Queueing the visit does not finish it, so the test waits for the friend's field, the end of
  // loading, her character and a title set on it. The null check on the character comes before its
  // titles are read, and the last condition is what allows the dereference after the wait.
  ASSERT_TRUE(RunUntil([] {
    ObjectManager* registry = ObjectManager::instance();
    QmObjectHandler* juno = QmObjectHandler::UniqueRoomFriendHandler();
    return registry && registry->CurFieldType() == FieldType::FriendHome && LoadingDone() && juno &&
           juno->Titles().LastSettingTitle();
  }, 100000)) << "Juno's home with Juno in it";
  RunFrames(30);
  EXPECT_EQ(*QmObjectHandler::UniqueRoomFriendHandler()->Titles().LastSettingTitle(), kEarned[0].title);
  // PlateTitle reads the player's own character even in the friend's home, so this also shows that
  // the friend's title did not land on the visitor.
  EXPECT_EQ(PlateTitle(), "") << "the visitor wears none";
}

}  // namespace
}  // namespace sample_titles
