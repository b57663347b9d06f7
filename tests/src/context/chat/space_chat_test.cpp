// The shared spaces' chat as the managers tell it: each space keeps its latest lines and its
// notice; a clear or a line has the space's chat panel made first and is then told at once, a
// line meant for the catch game told after it; a reset empties the spaces and keeps who listens.

#include "context/chat/cd_space_chat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"

namespace {

// Records the windows asked for by type, in the order of everything heard.
struct PanelScreen : QmHeadlessUiPresenter {
  explicit PanelScreen(std::vector<std::string>* heard) : heard_(heard) {}
  // Returning null gives the caller no window to work with, so the tests see that a panel was
  // asked for and nothing of the panel itself.
  rt::Component* GetWindow(eQmWindowType type) override {
    heard_->push_back("make " + std::to_string(static_cast<int32_t>(type)));
    return nullptr;
  }
  // Points at the fixture's list, so panel requests and chat signals land in one sequence and
  // their relative order can be compared.
  std::vector<std::string>* heard_;
};

QmSpaceChatLine Notice(const std::string& text) {
  QmSpaceChatLine line;
  line.kind = QmSpaceChatLine::Kind::Notice;
  line.text = text;
  return line;
}

// Installs the recording presenter and connects to the chat's three signals before a test body
// runs. The chat comes from a static Get(), so the object is not the fixture's to own or delete.
class SpaceChatTest : public testing::Test {
 protected:
  SpaceChatTest() {
    UiPresenterSeam().Install(std::make_shared<PanelScreen>(&heard));
    heard_.emplace_back(chat->OnCleared().Connect([this](FieldType space) {
      heard.push_back("clear " + std::to_string(static_cast<int32_t>(space)));
    }));
    heard_.emplace_back(chat->OnLine().Connect([this](FieldType space, const QmSpaceChatLine& line) {
      heard.push_back("line " + std::to_string(static_cast<int32_t>(space)) + " " + line.text);
    }));
    heard_.emplace_back(chat->OnPetCatchLine().Connect([this](const QmSpaceChatLine& line) {
      heard.push_back("catch " + line.text);
    }));
  }

  // Set by its initializer before the constructor body runs, which the Connect calls there rely
  // on.
  CDSpaceChat* chat = CDSpaceChat::Get();
  std::vector<std::string> heard;
  // Holds the connections for the life of the fixture. It is declared after heard and so destroyed
  // before it, while the list the callbacks write to still exists.
  std::vector<rt::ScopedConnection> heard_;
};

const std::string kPlazaPanel = "make " + std::to_string(static_cast<int32_t>(eQmWindowType::Square_chat_List));
const std::string kGuildPanel = "make " + std::to_string(static_cast<int32_t>(eQmWindowType::Guild_Chat));

TEST_F(SpaceChatTest, EachSpacesPanelIsMadeBeforeItHearsAndTheCatchGameHearsItsLinesAfter) {
  chat->AddLine(FieldType::Square, Notice("hello"), true);
  chat->AddLine(FieldType::Association, Notice("guild"), false);
  chat->ClearLines(FieldType::Square);
  chat->AddLine(FieldType::Dovrel, Notice("home"), false);  // no panel of its own
  // The numbers are the FieldType values: 3 for Square, 5 for Association, 1 for Dovrel. The plaza
  // panel is asked for twice, once for the line and once for the clear.
  EXPECT_EQ(heard, (std::vector<std::string>{kPlazaPanel, "line 3 hello", "catch hello", kGuildPanel, "line 5 guild",
                                             kPlazaPanel, "clear 3", "line 1 home"}));
  EXPECT_TRUE(chat->Lines(FieldType::Square).empty());
  ASSERT_EQ(chat->Lines(FieldType::Association).size(), 1u);
  EXPECT_EQ(chat->Lines(FieldType::Association)[0].text, "guild");
}

TEST_F(SpaceChatTest, ASpaceKeepsItsLatestLinesAndItsNoticeUntilAReset) {
  // Writes the texts "0" to kMaxLines + 4, five more than fit, so the oldest five fall out and "5"
  // becomes the front.
  for (size_t i = 0; i < CDSpaceChat::kMaxLines + 5; ++i) chat->AddLine(FieldType::Square, Notice(std::to_string(i)), false);
  ASSERT_EQ(chat->Lines(FieldType::Square).size(), CDSpaceChat::kMaxLines);
  EXPECT_EQ(chat->Lines(FieldType::Square).front().text, "5");
  EXPECT_EQ(chat->Lines(FieldType::Square).back().text, std::to_string(CDSpaceChat::kMaxLines + 4));
  chat->SetNotice(FieldType::Square, "Be kind");
  EXPECT_EQ(chat->Notice(FieldType::Square), "Be kind");
  EXPECT_EQ(chat->Notice(FieldType::Association), "");

  // The pointer taken before the reset is used again below, so a reset must empty the object in
  // place and not replace it.
  CDSpaceChat::Reset();
  EXPECT_TRUE(chat->Lines(FieldType::Square).empty());
  EXPECT_EQ(chat->Notice(FieldType::Square), "");
  heard.clear();
  chat->AddLine(FieldType::Square, Notice("again"), false);
  EXPECT_EQ(heard, (std::vector<std::string>{kPlazaPanel, "line 3 again"})) << "a reset keeps the listeners";
}

TEST(SpaceChatLinesTest, AMessageAndAnEmotionLineGiveBackTheirPushes) {
  // The emotion id is the number 4 in the line but the text "4" in the rebuilt push.
  QmSpaceChatLine line{QmSpaceChatLine::Kind::Emotion, "p-2", "Juno", "hi", 4, "p-3", 77};
  const Message2Csm message = MessageOf(line);
  EXPECT_EQ(message.messageId, 77);
  EXPECT_EQ(message.senderId.value_or(""), "p-2");
  EXPECT_EQ(message.message.value_or(""), "hi");
  const Emotion2Csm emotion = EmotionOf(line);
  EXPECT_EQ(emotion.messageId, 77);
  EXPECT_EQ(emotion.senderId.value_or(""), "p-2");
  EXPECT_EQ(emotion.emotionId.value_or(""), "4");
  EXPECT_EQ(emotion.targetPlayerId.value_or(""), "p-3");
}

}  // namespace
