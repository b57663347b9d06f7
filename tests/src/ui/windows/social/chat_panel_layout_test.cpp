// The plaza's and the guild square's chat panels from their templates, touched through the UI
// camera: the newest-line button over the rows, the panel's parts at each size, and the emotion
// picker beside the input row.

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../social_windows_fixture.h"
#include "context/chat/cd_square_chat.h"
#include "context/guild/cd_guild_chat.h"
#include "field/placement/object_manager.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "runtime/ui/controls/ui_scroll_bar.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_square_mgr.h"
#include "ui/slots/social/qm_ui_layout_chat_slot.h"
#include "ui/windows/guild/qm_ui_window_guild_chat.h"
#include "ui/windows/social/qm_ui_window_square_chat.h"
#include "ui/windows/social/qm_ui_window_square_chat_emoji.h"
#include "ui_base/framework/modes/qm_ui_mode.h"

namespace chat_panel_layout_test {
namespace {

using social_windows_test::SocialWindowsTest;

struct ChatWindowCase {
  const char* name;
  FieldType field;
  eQmUIMode mode;
  QmUIWindowChatList* (*window)();
  bool (*scrolledAway)();
  void (*setScrolledAway)(bool);
  QmUIWindow* (*emoji)();
};

void PrintTo(const ChatWindowCase& c, std::ostream* out) { *out << c.name; }

const ChatWindowCase kChatWindows[] = {
    {"Plaza", FieldType::Square, eQmUIMode::Square, [] { return static_cast<QmUIWindowChatList*>(QmUIWindowSquareChat::Get()); },
     [] { return CDSquareChat::Get()->IsShowScrollDownBtn(); },
     [](bool value) { CDSquareChat::Get()->SetIsShowScrollDownBtn(value); },
     [] { return static_cast<QmUIWindow*>(QmUIWindowSquareChatEmoji::Get()); }},
    {"GuildSquare", FieldType::Association, eQmUIMode::Guild_Joined,
     [] { return static_cast<QmUIWindowChatList*>(QmUIWindowGuildChat::Get()); },
     [] { return CDGuildChat::Get()->IsShowScrollDownBtn(); },
     [](bool value) { CDGuildChat::Get()->SetIsShowScrollDownBtn(value); },
     [] { return static_cast<QmUIWindow*>(QmUIMode::WindowGuildChatEmoji()); }},
};

// The chat's sizes in the order its buttons reach them from the opening (the button pressed
// before each; none for the first).
struct SizeStep {
  void (QmUIWindowChatList::*button)();
  QmUIWindowChatList::eChatBgSize size;
};
constexpr SizeStep kSizeSteps[] = {{nullptr, QmUIWindowChatList::eChatBgSize::Normal},
                                   {&QmUIWindowChatList::OnButton_Max, QmUIWindowChatList::eChatBgSize::Max},
                                   {&QmUIWindowChatList::OnButton_Min, QmUIWindowChatList::eChatBgSize::Min},
                                   {&QmUIWindowChatList::OnButton_Max, QmUIWindowChatList::eChatBgSize::Normal}};

class ChatPanelLayoutTest : public SocialWindowsTest, public ::testing::WithParamInterface<ChatWindowCase> {
 protected:
  ChatPanelLayoutTest() {
    QmNetwork::Get()->SetUserID("me");
    scene_ = rt::GameObject::Create("Scene");
    scene_->AddComponent<ObjectManager>()->SetCurFieldType(GetParam().field);
  }

  QmUIWindowChatList* Open() {
    QmUIWindowChatList* w = GetParam().window();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    QmUIMode::Begin(GetParam().mode, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(3);
    EXPECT_TRUE(w->IsShowWindow());
    return w;
  }
  // Where an object of the window is on the virtual screen.
  static rt::Vector3 PointOf(QmUIWindow& w, rt::GameObject* go) {
    rt::Vector3 p{};
    for (rt::Transform* t = go ? go->GetTransform() : nullptr; t && t != w.GetTransform()->Parent(); t = t->Parent())
      p = p + t->LocalPosition();
    return p;
  }

  rt::GameObject* scene_ = nullptr;
};

// With the list full of rows and scrolled away from the newest line, a tap on the button that
// shows reaches the button, not the row under it: the list goes back to its newest line and the
// button hides.
TEST_P(ChatPanelLayoutTest, TheNewestButtonOverTheRowsTakesTheTap) {
  QmUIWindowChatList* w = Open();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 20; ++i) w->AddChatMessage("line " + std::to_string(i));
  h.Step(2);
  ASSERT_EQ(w->m_ItemDatas.size(), 20u);
  GetParam().setScrolledAway(true);
  if (rt::ui::UIScrollBar* bar = w->m_ScrollBar.Get()) bar->SetValue(0);
  h.Step(2);
  rt::GameObject* button = w->GetGameObject()->FindChild("Frames/Panel/Btn_ScrollDown");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->ActiveInHierarchy()) << "the button shows while the list is scrolled away";

  const rt::Vector3 at = PointOf(*w, button);
  Tap(at.x, at.y);
  h.Step(2);
  EXPECT_FALSE(GetParam().scrolledAway()) << "the tap went to a row";
  EXPECT_FALSE(button->ActiveInHierarchy());
  ASSERT_NE(w->m_ScrollBar.Get(), nullptr);
  EXPECT_EQ(w->m_ScrollBar->value(), 1.0f);
}

// A rectangle on the virtual screen.
struct Box {
  float left, bottom, right, top;
  float height() const { return top - bottom; }
  bool Holds(const Box& o) const {
    return o.left >= left - 0.5f && o.right <= right + 0.5f && o.bottom >= bottom - 0.5f && o.top <= top + 0.5f;
  }
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "[" << b.left << ", " << b.bottom << " .. " << b.right << ", " << b.top << "]";
}

// At each size every part of the panel lies inside it and on the screen, the list's clip lies
// between the header and the input row and grows with the panel, and the panel's collider covers
// the panel.
TEST_P(ChatPanelLayoutTest, ThePanelsPartsFollowItsSize) {
  QmUIWindowChatList* w = Open();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 20; ++i) w->AddChatMessage("line " + std::to_string(i));
  GetParam().setScrolledAway(true);  // the newest-line button shows at every size
  h.Step(2);
  auto widgetBox = [&](const char* path) -> std::optional<Box> {
    rt::GameObject* go = w->GetGameObject()->FindChild(path);
    rt::ui::UIWidget* widget = go ? go->GetComponent<rt::ui::UIWidget>() : nullptr;
    if (!widget) return std::nullopt;
    const rt::Vector3 c = PointOf(*w, go);
    return Box{c.x - widget->width() * 0.5f, c.y - widget->height() * 0.5f, c.x + widget->width() * 0.5f,
               c.y + widget->height() * 0.5f};
  };
  auto clipBox = [&] {
    rt::GameObject* go = w->GetGameObject()->FindChild("Frames/Panel/ListPanel");
    const rt::Vector3 c = PointOf(*w, go);
    const rt::Vector4 r = go->GetComponent<rt::ui::UIPanel>()->finalClipRegion();
    return Box{c.x + r.x - r.z * 0.5f, c.y + r.y - r.w * 0.5f, c.x + r.x + r.z * 0.5f, c.y + r.y + r.w * 0.5f};
  };
  const Box screen{-640, -360, 640, 360};
  using Size = QmUIWindowChatList::eChatBgSize;
  std::map<Size, float> clipHeights, panelHeights;
  for (const SizeStep& s : kSizeSteps) {
    if (s.button) (w->*s.button)();
    h.Step(2);
    ASSERT_EQ(w->mChatBGSize, s.size);
    SCOPED_TRACE("size " + std::to_string(static_cast<int>(s.size)));
    const std::optional<Box> panel = widgetBox("Frames/Panel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(screen.Holds(*panel)) << *panel;
    const char* header = s.size == Size::Max ? "Frames/Panel/Btn_Mini" : "Frames/Panel/Btn_Max";
    for (const char* part : {"Frames/Panel/Input", "Frames/Panel/Btn_Send", "Frames/Panel/Btn_Emoji",
                             "Frames/Panel/Btn_Channel", header, "Frames/Panel/ScrollBar", "Frames/Panel/Btn_ScrollDown"}) {
      const std::optional<Box> box = widgetBox(part);
      ASSERT_TRUE(box) << part;
      EXPECT_TRUE(panel->Holds(*box)) << part << " " << *box << " outside the panel " << *panel;
    }
    const Box clip = clipBox();
    EXPECT_TRUE(panel->Holds(clip)) << "the list's clip " << clip << " outside the panel " << *panel;
    EXPECT_GE(clip.bottom, widgetBox("Frames/Panel/Input")->top) << "the input row covers the list";
    EXPECT_LE(clip.top, widgetBox(header)->bottom) << "the header covers the list";
    EXPECT_GE(clip.height(), 30) << "room for a line";
    // The newest line stays in sight.
    rt::ui::UILabel* newest = nullptr;
    for (rt::ui::UILabel* label : w->GetGameObject()->FindChild("Frames/Panel/ListPanel")->GetComponentsInChildren<rt::ui::UILabel>())
      if (label->text().find("line 19") != std::string::npos) newest = label;
    ASSERT_NE(newest, nullptr);
    const float y = PointOf(*w, newest->GetGameObject()).y;
    EXPECT_TRUE(y > clip.bottom && y < clip.top) << "the newest line at " << y << " outside the clip " << clip;
    const rt::Vector3 collider = w->chatWidget->GetGameObject()->GetComponent<rt::BoxCollider>()->Size();
    EXPECT_EQ(collider.y, panel->height()) << "the panel's collider keeps another size";
    clipHeights[s.size] = clip.height();
    panelHeights[s.size] = panel->height();
  }
  EXPECT_GT(panelHeights[Size::Max], panelHeights[Size::Normal]);
  EXPECT_EQ(clipHeights[Size::Max] - clipHeights[Size::Normal], panelHeights[Size::Max] - panelHeights[Size::Normal])
      << "the list's clip grows with the panel";
}

// At its smallest size the list shows whole lines below the header: no part of an older line
// peeks out above the newest.
TEST_P(ChatPanelLayoutTest, TheSmallestSizeShowsWholeLines) {
  QmUIWindowChatList* w = Open();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 20; ++i) w->AddChatMessage("line " + std::to_string(i));
  h.Step(2);
  w->OnButton_ChatList();
  h.Step(2);
  ASSERT_EQ(w->mChatBGSize, QmUIWindowChatList::eChatBgSize::Min);
  rt::GameObject* list = w->GetGameObject()->FindChild("Frames/Panel/ListPanel");
  ASSERT_NE(list, nullptr);
  const rt::Vector3 c = PointOf(*w, list);
  const rt::Vector4 r = list->GetComponent<rt::ui::UIPanel>()->finalClipRegion();
  const Box clip{c.x + r.x - r.z * 0.5f, c.y + r.y - r.w * 0.5f, c.x + r.x + r.z * 0.5f, c.y + r.y + r.w * 0.5f};
  int inSight = 0;
  for (QmUILayoutChatSlot* row : list->GetComponentsInChildren<QmUILayoutChatSlot>()) {
    auto* widget = row->GetGameObject()->GetComponent<rt::ui::UIWidget>();
    ASSERT_NE(widget, nullptr);
    const rt::Vector3 p = PointOf(*w, row->GetGameObject());
    const Box box{p.x - widget->width() * 0.5f, p.y - widget->height() * 0.5f, p.x + widget->width() * 0.5f,
                  p.y + widget->height() * 0.5f};
    if (box.top <= clip.bottom + 0.5f || box.bottom >= clip.top - 0.5f) continue;  // out of sight
    ++inSight;
    EXPECT_TRUE(clip.Holds(box)) << row->labelChat->text() << " at " << box << " cut by the clip " << clip;
  }
  EXPECT_GE(inSight, 1) << "the newest line shows";
}

// A size change keeps the newest-line button as the player left it: at the newest line it stays
// hidden through every size, though the list scrolls by itself while its clip changes.
TEST_P(ChatPanelLayoutTest, ASizeChangeAtTheNewestLineLeavesTheNewestButtonHidden) {
  QmUIWindowChatList* w = Open();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 3; ++i) w->AddChatMessage("line " + std::to_string(i));
  h.Step(2);
  rt::GameObject* button = w->GetGameObject()->FindChild("Frames/Panel/Btn_ScrollDown");
  ASSERT_NE(button, nullptr);
  for (const SizeStep& s : kSizeSteps) {
    if (s.button) (w->*s.button)();
    h.Step(30);
    ASSERT_EQ(w->mChatBGSize, s.size);
    EXPECT_FALSE(button->ActiveInHierarchy()) << "at size " << static_cast<int>(s.size);
  }
}

// At each size, with the emotion picker open, no part of the picker lies over the input, the send
// button or the emotion button, and the whole picker is on the screen; a tap anywhere on the
// emotion button closes the picker again.
TEST_P(ChatPanelLayoutTest, TheEmotionPickerLeavesTheInputRowFreeAtEachSize) {
  QmUIWindowChatList* w = Open();
  ASSERT_NE(w, nullptr);
  QmUIWindow* picker = GetParam().emoji();
  ASSERT_NE(picker, nullptr) << rt::TemplateData::LastError();
  auto boxOf = [](QmUIWindow& window, rt::ui::UIWidget* widget) {
    const rt::Vector3 c = PointOf(window, widget->GetGameObject());
    return Box{c.x - widget->width() * 0.5f, c.y - widget->height() * 0.5f, c.x + widget->width() * 0.5f,
               c.y + widget->height() * 0.5f};
  };
  auto partBox = [&](const char* path) {
    rt::GameObject* go = w->GetGameObject()->FindChild(path);
    EXPECT_NE(go, nullptr) << path;
    return boxOf(*w, go->GetComponent<rt::ui::UIWidget>());
  };
  // What the picker covers: its background, its list, its buttons and its close button.
  auto pickerBox = [&] {
    std::optional<Box> all;
    for (rt::ui::UIWidget* widget : picker->GetGameObject()->GetComponentsInChildren<rt::ui::UIWidget>()) {
      if (dynamic_cast<rt::ui::UILabel*>(widget)) continue;
      const Box b = boxOf(*picker, widget);
      all = all ? Box{std::min(all->left, b.left), std::min(all->bottom, b.bottom), std::max(all->right, b.right),
                      std::max(all->top, b.top)}
                : b;
    }
    return all;
  };
  auto settle = [&] {
    RunBatches();
    h.Step(3);
  };
  const Box screen{-640, -360, 640, 360};
  const Box toggle0 = partBox("Frames/Panel/Btn_Emoji");
  Tap((toggle0.left + toggle0.right) / 2, (toggle0.bottom + toggle0.top) / 2);
  settle();
  ASSERT_TRUE(picker->IsShowWindow()) << "the emotion button opens the picker";
  for (const SizeStep& s : kSizeSteps) {
    if (s.button) (w->*s.button)();  // the picker stays open and follows the panel
    settle();
    ASSERT_EQ(w->mChatBGSize, s.size);
    SCOPED_TRACE("size " + std::to_string(static_cast<int>(s.size)));
    ASSERT_TRUE(picker->IsShowWindow());
    const std::optional<Box> covered = pickerBox();
    ASSERT_TRUE(covered);
    for (const char* path : {"Frames/Panel/Input", "Frames/Panel/Btn_Send", "Frames/Panel/Btn_Emoji"}) {
      const Box box = partBox(path);
      EXPECT_FALSE(covered->Overlaps(box)) << "the picker " << *covered << " covers " << path << " " << box;
    }
    EXPECT_TRUE(screen.Holds(*covered)) << "the picker " << *covered << " runs off the screen";

    const Box toggle = partBox("Frames/Panel/Btn_Emoji");
    const float inset = 4;
    const struct {
      const char* where;
      float x, y;
    } taps[] = {{"centre", (toggle.left + toggle.right) / 2, (toggle.bottom + toggle.top) / 2},
                {"top left", toggle.left + inset, toggle.top - inset},
                {"top right", toggle.right - inset, toggle.top - inset},
                {"bottom left", toggle.left + inset, toggle.bottom + inset}};
    for (const auto& t : taps) {
      ASSERT_TRUE(picker->IsShowWindow());
      Tap(t.x, t.y);
      settle();
      EXPECT_FALSE(picker->IsShowWindow()) << "a tap at the emotion button's " << t.where << " left the picker open";
      if (!picker->IsShowWindow()) w->OnButton_Emoji();
      settle();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothChats, ChatPanelLayoutTest, ::testing::ValuesIn(kChatWindows),
                         [](const ::testing::TestParamInfo<ChatWindowCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace chat_panel_layout_test
