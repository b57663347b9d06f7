// The sample home's mailbox as a player finds it: unread mail waits in the sample's boxes, so once
// play starts the mailbox stands with its new-mail balloon; a tap on the balloon or on the mailbox
// opens the post box, whose reading of the mail takes the balloon away, and it stays away when the
// box closes. An edit of the home hides the balloon while the mail waits; it is back after.

#include <ostream>
#include <string>

#include "context/home/cd_field_object.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field_flow_support.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "../flow_fixture.h"
#include "runtime/engine/game_object.h"
#include "ui/windows/home_edit/qm_ui_room_edit_handler.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "../flow_windows_support.h"

namespace sample_mailbox {
namespace {

constexpr int64_t kMailbox = 5019;
constexpr const char* kMarkAsRead = "delivery://v2/message/markAsRead";

using flow_windows::Shown;

struct OpenCase {
  const char* name;
  bool byBalloon;  // else a tap on the mailbox itself, which walks the player to it
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class SampleMailboxTest : public flow_windows::SampleHomeFlowTest {
 protected:
  static QmPlacementObject* Mailbox() {
    for (QmPlacementObject* placed : ObjectManager::instance()->furnitures())
      if (placed->contextData() && placed->contextData()->FieldObject_UniqueKey == kMailbox) return placed;
    return nullptr;
  }
  // The new-mail balloon over the mailbox, while it shows.
  static QmUIFieldBalloon* NewMailBalloon() {
    QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
    QmPlacementObject* mailbox = Mailbox();
    if (!panel || !mailbox) return nullptr;
    QmUIFieldBalloon* balloon = panel->GetBallon(QmBalloonKind::MAILBOXNEW, mailbox->contextData()->FieldObject_ClientKey);
    return balloon && balloon->GetGameObject()->ActiveInHierarchy() ? balloon : nullptr;
  }
};

class SampleMailboxTapTest : public SampleMailboxTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(SampleMailboxTapTest, UnreadMailRaisesTheBalloonAndATapReadsItInThePostBox) {
  const OpenCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_NE(Mailbox(), nullptr) << "the sample home has its mailbox";
  ASSERT_TRUE(RunUntil([] { return NewMailBalloon() != nullptr; }, 600)) << "the new-mail balloon over the mailbox";

  if (c.byBalloon) {
    rt::GameObject* bubble = NewMailBalloon()->GetGameObject()->FindChild("Bubble");
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(RunUntil([] { return LoadingDone() && RequestsSettled(); }, 100000));
    RunFrames(30);  // the balloon's show tween
    TouchUIObject(bubble);
  } else {
    ASSERT_TRUE(Mailbox()->OnReleaseObject(false)) << "the mailbox takes the tap";
  }
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Postbox_main); }, 3000)) << "the post box opens";
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Post_main);
  ASSERT_TRUE(RunUntil([this] { return FramesFor(kMarkAsRead) > 0 && NewMailBalloon() == nullptr; }, 3000))
      << "the mail read, the balloon goes";

  ASSERT_TRUE(Press(eQmWindowType::Postbox_main, "Bg/Btn_Close"));
  ASSERT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Postbox_main); }, 600));
  RunFrames(60);
  EXPECT_EQ(NewMailBalloon(), nullptr) << "no new mail waits once it was read";
}

INSTANTIATE_TEST_SUITE_P(Taps, SampleMailboxTapTest,
                         ::testing::Values(OpenCase{"Balloon", true}, OpenCase{"Mailbox", false}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST_F(SampleMailboxTest, TheNewMailBalloonIsBackAfterAnEditWhileTheMailWaits) {
  ASSERT_NO_FATAL_FAILURE(BeginPlaying());
  ASSERT_TRUE(RunUntil([] { return NewMailBalloon() != nullptr; }, 600)) << "the new-mail balloon over the mailbox";
  Mailbox()->EditModeOn();  // what a long touch does
  ASSERT_TRUE(RunUntil([] { return QmUIMode::Current() == eQmUIMode::RoomEdit; }, 1000));
  RunFrames(30);
  EXPECT_EQ(NewMailBalloon(), nullptr) << "the edit hides the balloon";

  // Left as a crafting recipe leaves it for its workbench.
  rt::GameObject* go = rt::GameObject::Create("RoomEditCancel");
  go->AddComponent<QmUIRoomEditHandler>()->EditModeCancel(nullptr);
  rt::Object::DestroyImmediate(go);
  ASSERT_TRUE(RunUntil([] { return QmUIMode::Current() != eQmUIMode::RoomEdit && LoadingDone(); }, 100000));
  RunFrames(30);
  EXPECT_FALSE(ObjectManager::instance()->isEditMode);
  EXPECT_NE(NewMailBalloon(), nullptr) << "the mail still waits unread";
  EXPECT_EQ(FramesFor(kMarkAsRead), 0);
}

}  // namespace
}  // namespace sample_mailbox
