/*
 * Keeps the latest chat lines and the notice of each space and passes changes on through signals.
 * ClearLines and AddLine work in a fixed order: the stored lines change first, then the space's
 * window is asked for, then the signal is raised. A panel made by that request can thus subscribe
 * in time for the signal, and a listener that reads Lines finds the change already there.
 */
#include "context/chat/cd_space_chat.h"

#include <string>

#include "assets/qm_reset_stage.h"
#include "runtime/base/global_reset.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "foundation/ui_services/qm_ui_services.h"

Message2Csm MessageOf(const QmSpaceChatLine& line) {
  Message2Csm message;
  message.messageId = line.messageId;
  message.senderId = line.senderId;
  message.message = line.text;
  return message;
}

Emotion2Csm EmotionOf(const QmSpaceChatLine& line) {
  Emotion2Csm emotion;
  emotion.messageId = line.messageId;
  emotion.senderId = line.senderId;
  emotion.emotionId = std::to_string(line.emotionId);
  emotion.targetPlayerId = line.targetPlayerId;
  return emotion;
}

CDSpaceChat* CDSpaceChat::Get() {
  static CDSpaceChat chat;
  return &chat;
}

void CDSpaceChat::Reset() { Get()->spaces_.clear(); }
RT_GLOBAL_RESET(kQmResetStageContext, "CDSpaceChat::Reset", &CDSpaceChat::Reset)

void CDSpaceChat::MakePanel(FieldType space) {
  if (space == FieldType::Square) QmUiServices::Presenter().GetWindow(eQmWindowType::Square_chat_List);
  else if (space == FieldType::Association) QmUiServices::Presenter().GetWindow(eQmWindowType::Guild_Chat);
}

void CDSpaceChat::ClearLines(FieldType space) {
  spaces_[space].lines.clear();
  MakePanel(space);
  m_Cleared.Raise(space);
}

// The line must not be a reference into this space's own deque: with 200 lines held, the 201st
// drops the oldest, and the line is still read afterwards by both signals.
void CDSpaceChat::AddLine(FieldType space, const QmSpaceChatLine& line, bool toPetCatch) {
  std::deque<QmSpaceChatLine>& lines = spaces_[space].lines;
  lines.push_back(line);
  while (lines.size() > kMaxLines) lines.pop_front();
  MakePanel(space);
  m_Line.Raise(space, line);
  if (toPetCatch) m_PetCatchLine.Raise(line);
}

void CDSpaceChat::SetNotice(FieldType space, const std::string& notice) { spaces_[space].notice = notice; }
