// The voyage's tooltips and badge list: the buff tooltip's rows for the names it is given, its
// buttons closing it, both tooltips closing on a touch outside them and not on one inside, the
// avatar tooltip's way into the dress room's presets, and the badge list in grade order whatever
// sorted the grade table before.

#include "farming_windows_fixture.h"

#include "context/character/cd_avatar.h"
#include "gamedata/pets_shops/season_rules.h"
#include "gamedata/pets_shops/voy_grade_desc.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/widgets/ui_label.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_explore_ranking_info_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage_tooltips.h"

namespace farming_windows_test {
namespace {

using BuffTooltip = QmUIWindowVoyageTooltipBuff;

// Grades stored 3, 1, 2 (the table's own order).
constexpr const char* kVoyageTables =
    "INSERT INTO VoyGradeDesc (GradeId, CriteriaType, IconId, CriteriaValue1, CriteriaValue2, Name_Jpn) VALUES"
    " (3, 0, 'icon_leaf', 1, 2, 'gold'), (1, 0, 'icon_leaf', 2, 4, 'bronze'), (2, 1, 'icon_coin', 0, 10, 'silver');";

// The tooltips need something to stand beside, so the fixture makes a bare object in place of a
// crew row and passes its transform to them. Tests show a tooltip through its window or the
// voyage's popup seam, then raise touches or button messages and see whether it stays open. The
// grade table is stored out of order so that the badge list has something to sort.
class VoyageTooltipsTest : public FarmingWindowsTest {
 protected:
  VoyageTooltipsTest() : FarmingWindowsTest(true, kVoyageTables) {
    QmWireWindowsExpedition();
    anchor_ = rt::GameObject::Create("CrewRow");
  }
  // This runs before the base class is torn down, so the anchor goes while the rest of the fixture
  // is still alive.
  ~VoyageTooltipsTest() override { rt::GameObject::DestroyImmediate(anchor_); }

  BuffTooltip* ShowBuffs(const std::vector<std::string>& names) {
    BuffTooltip* w = QmUIMode::WindowVoyageTooltipBuff();
    EXPECT_NE(w, nullptr);
    // The 14 is an arbitrary tooltip option that the tests expect to read back from CurrentOption.
    // The guard is needed because a failed EXPECT does not stop the helper.
    if (w) w->ShowTooltipInfo(anchor_->GetTransform(), 14, rt::ui::UIWidget::Pivot::Center, names);
    h.Step(5);
    EXPECT_TRUE(w && w->IsShowWindow());
    return w;
  }
  static std::vector<bool> RowsShown(const BuffTooltip& w) {
    std::vector<bool> shown;
    // A row that is not set counts as hidden.
    for (const auto& row : w.buffItems) shown.push_back(row && row->ActiveSelf());
    return shown;
  }
  static std::vector<int32_t> TableOrder() {
    std::vector<int32_t> ids;
    // Reads the shared rows as they stand, without sorting, and gives an empty list when there is
    // no table.
    if (const auto* all = Quenmar::GameData::DBC_VoyGradeDesc::GetAll())
      for (const auto* row : *all) ids.push_back(row->GradeId());
    return ids;
  }

  rt::GameObject* anchor_ = nullptr;
};

TEST_F(VoyageTooltipsTest, TheBuffTooltipShowsOneRowPerNameUpToItsRows) {
  // This first showing is for measuring: the number of rows comes from the window, and the cases
  // are built from it.
  BuffTooltip* w = ShowBuffs({"speed"});
  ASSERT_NE(w, nullptr);
  const size_t rows = w->buffItems.size();
  ASSERT_GE(rows, 2u);
  ASSERT_EQ(w->buffLabels.size(), rows);
  struct Case {
    const char* name;
    std::vector<std::string> names;
    bool noBuff;
    size_t shown;
  };
  std::vector<std::string> many;
  // Two names more than there are rows, so the last two have no place.
  for (size_t i = 0; i < rows + 2; ++i) many.push_back("buff" + std::to_string(i));
  const std::vector<Case> cases{
      {"no buffs", {}, true, 0},
      {"two buffs", {"speed", "luck"}, false, 2},
      {"more names than rows", many, false, rows},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tooltip is not closed between cases, so rows and names from the case before must be
    // cleared by the new showing. The one row shown for measuring has to go when no names are
    // given.
    w = ShowBuffs(c.names);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->noBuff->ActiveSelf(), c.noBuff);
    std::vector<bool> want(rows, false);
    for (size_t i = 0; i < c.shown; ++i) want[i] = true;
    EXPECT_EQ(RowsShown(*w), want);
    // When there are too many names, the first ones are kept, in their order.
    for (size_t i = 0; i < c.shown; ++i) EXPECT_EQ(w->buffLabels[i]->text(), c.names[i]);
    EXPECT_EQ(w->CurrentOption, static_cast<eQmUITooltipOption>(14));
  }
}

TEST_F(VoyageTooltipsTest, EachBuffButtonOnlyClosesTheTooltip) {
  for (const char* button : {"OnButton_1", "OnButton_2", "OnButton_3", "OnButton_4", "OnButton_5", "OnButton_6",
                             "OnButton_7", "OnButtonDetail"}) {
    SCOPED_TRACE(button);
    BuffTooltip* w = ShowBuffs({"speed"});
    ASSERT_NE(w, nullptr);
    // The handlers are called by name, the way a button's message arrives, and a true result means
    // the name was known.
    EXPECT_TRUE(w->OnMessage(button, {}));
    h.Step(5);
    EXPECT_FALSE(w->IsShowWindow());
  }
}

TEST_F(VoyageTooltipsTest, ATouchOutsideATooltipClosesItAndOneInsideKeepsIt) {
  rt::GameObject* elsewhere = rt::GameObject::Create("CrewList");
  // The touch that opened it ends in the frame it opened.
  BuffTooltip* w = QmUIMode::WindowVoyageTooltipBuff();
  ASSERT_NE(w, nullptr);
  // ShowBuffs is not used here because it steps five frames, and the first click must come in the
  // frame the tooltip opened.
  w->ShowTooltipInfo(anchor_->GetTransform(), 14, rt::ui::UIWidget::Pivot::Center, {"speed"});
  ASSERT_TRUE(w->IsShowWindow());
  rt::ui::UICamera::onClick.Raise(elsewhere);
  EXPECT_TRUE(w->IsShowWindow()) << "the opening touch";
  // One frame is enough for the tooltip to begin closing on touches outside it.
  h.Step(1);
  rt::ui::UICamera::onClick.Raise(elsewhere);
  ASSERT_FALSE(w->IsShowWindow()) << "a click elsewhere";
  h.Step(5);

  w = ShowBuffs({"speed"});
  // Inside or outside goes by the object touched, and a buff row belongs to the tooltip.
  rt::ui::UICamera::onClick.Raise(w->buffItems.front().Get());
  rt::ui::UICamera::onDrag.Raise(w->noBuff.Get(), rt::Vector2{3, 0});
  EXPECT_TRUE(w->IsShowWindow()) << "touches inside";
  rt::ui::UICamera::onDrag.Raise(elsewhere, rt::Vector2{0, 8});
  // No frame is stepped before this check, so the drag has to close the tooltip at once.
  EXPECT_FALSE(w->IsShowWindow()) << "a drag of the list behind";
  h.Step(5);

  // The avatar tooltip alike; hidden, it listens no more.
  auto avatar = std::make_shared<CDAvatar>();
  avatar->AvatarId = 4;
  VoyagePopupsSeam().Get().ShowAvatarTooltip(avatar, anchor_->GetTransform(), 14);
  h.Step(5);
  QmUIWindowVoyageTooltip* tip = QmUIMode::WindowVoyageTooltip();
  ASSERT_TRUE(tip && tip->IsShowWindow());
  EXPECT_EQ(tip->avatar(), avatar);
  EXPECT_EQ(tip->CurrentOption, static_cast<eQmUITooltipOption>(14));
  // The aligned object is part of the tooltip, so touching it counts as inside.
  rt::ui::UICamera::onClick.Raise(tip->m_align->GetGameObject());
  EXPECT_TRUE(tip->IsShowWindow());
  rt::ui::UICamera::onClick.Raise(elsewhere);
  EXPECT_FALSE(tip->IsShowWindow());
  h.Step(5);
  EXPECT_EQ(tip->avatar(), nullptr) << "a hidden tooltip holds no avatar";
  rt::GameObject::DestroyImmediate(elsewhere);
}

TEST_F(VoyageTooltipsTest, TheAvatarTooltipsButtonOpensThePresetsInTheDressRoom) {
  auto avatar = std::make_shared<CDAvatar>();
  avatar->AvatarId = 4;
  VoyagePopupsSeam().Get().ShowAvatarTooltip(avatar, anchor_->GetTransform(), 14);
  h.Step(5);
  QmUIWindowVoyageTooltip* tip = QmUIMode::WindowVoyageTooltip();
  ASSERT_TRUE(tip && tip->IsShowWindow());
  tip->OnButton_Info();
  // The change of mode waits in a batch, so the batches must run before the current mode is read.
  RunBatches();
  h.Step(5);
  EXPECT_FALSE(tip->IsShowWindow());
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room_Dress);
}

TEST_F(VoyageTooltipsTest, TheBadgeListShowsTheGradesInOrderWhateverSortedTheTableBefore) {
  // The later checks mean something only if the table starts unsorted, so this is made sure of
  // first.
  ASSERT_EQ(TableOrder(), (std::vector<int32_t>{3, 1, 2}));
  VoyagePopupsSeam().Get().ShowBadgeListPopup();
  h.Step(5);
  QmUIWindowVoyBadgeListPopup* w = QmUIMode::WindowVoyageBadgePopup();
  ASSERT_TRUE(w && w->IsShowWindow());
  EXPECT_EQ(w->shownGrades(), (std::vector<int32_t>{1, 2, 3}));
  std::vector<std::string> names;
  // The names show that each row is drawn for its own grade: 1 is bronze, 2 silver and 3 gold.
  for (auto* row : w->m_scrollView->FindDrawItems<QmUILayoutVoyExploreBadgeInfoSlot>(true, false))
    names.push_back(row->m_labelBadgeName ? row->m_labelBadgeName->text() : "");
  EXPECT_EQ(names, (std::vector<std::string>{"bronze", "silver", "gold"}));
  EXPECT_EQ(TableOrder(), (std::vector<int32_t>{3, 1, 2})) << "the table keeps its order";

  // A grade lookup that sorts the shared rows in place changes nothing here.
  Quenmar::GameData::VoyGradeFor(1, 100);
  // The list is built again so that it reads the table after the lookup has been over it.
  w->UpdateScrollView();
  EXPECT_EQ(w->shownGrades(), (std::vector<int32_t>{1, 2, 3}));
  w->OnButton_Confirm();
  h.Step(5);
  EXPECT_FALSE(w->IsShowWindow());
}

}  // namespace
}  // namespace farming_windows_test
