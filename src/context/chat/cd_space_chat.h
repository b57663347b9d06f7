#pragma once
// The chat of the shared spaces (the plaza, the guild square) as their managers receive it:
// each space's latest lines and its channel notice. A clear, a line or a notice is told at once
// to the space's chat panel, made by type when it does not exist yet (the panel hears its space
// for its whole life, shown or not); a line meant for the catch game is told to it after, which
// hears only while it shows.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "context/field/qm_field_world.h"
#include "network/messages/chat_messages.h"
#include "runtime/base/signal.h"

// A line of a space's chat list.
struct QmSpaceChatLine {
  enum class Kind : int32_t { Message = 0, History = 1, Notice = 2, Emotion = 3 };
  Kind kind = Kind::Message;
  std::string senderId;
  std::string nickname;
  std::string text;
  int32_t emotionId = 0;
  std::string targetPlayerId;
  // The chat server's id of a message, history line or emotion (0 for notices).
  int64_t messageId = 0;
};
// The push a message (or history) line and an emotion line came from, as the chat lists take it.
Message2Csm MessageOf(const QmSpaceChatLine& line);
Emotion2Csm EmotionOf(const QmSpaceChatLine& line);

class CDSpaceChat {
 public:
  static constexpr size_t kMaxLines = 200;
  // One for the run; a reset (login, tests) empties it and keeps whoever listens.
  static CDSpaceChat* Get();
  static void Reset();

  void ClearLines(FieldType space);
  void AddLine(FieldType space, const QmSpaceChatLine& line, bool toPetCatch);
  // The channel notice the chat panel shows again after each clear.
  void SetNotice(FieldType space, const std::string& notice);

  const std::deque<QmSpaceChatLine>& Lines(FieldType space) { return spaces_[space].lines; }
  const std::string& Notice(FieldType space) { return spaces_[space].notice; }

  rt::Sink<void(FieldType)> OnCleared() { return m_Cleared.GetSink(); }
  rt::Sink<void(FieldType, const QmSpaceChatLine&)> OnLine() { return m_Line.GetSink(); }
  rt::Sink<void(const QmSpaceChatLine&)> OnPetCatchLine() { return m_PetCatchLine.GetSink(); }

 private:
  struct Space {
    std::deque<QmSpaceChatLine> lines;
    std::string notice;
  };
  // The space's chat panel made, when it has one.
  static void MakePanel(FieldType space);

  std::map<FieldType, Space> spaces_;
  rt::Signal<void(FieldType)> m_Cleared;
  rt::Signal<void(FieldType, const QmSpaceChatLine&)> m_Line;
  rt::Signal<void(const QmSpaceChatLine&)> m_PetCatchLine;
};
