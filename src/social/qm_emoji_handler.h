#pragma once
// An emotion button of the chat emoji windows and the focused-character menus: plays the
// button's emotion on the own avatar and tells the channel, to everybody or aimed at the players
// whose menus are shown. One twin per space; they differ only in the manager they send through.

#include <cstdint>
#include <string>

#include "runtime/engine/component.h"
#include "runtime/base/members_decl.h"

class QmEmojiHandlerBase : public rt::Component {
 public:
  RT_DESCRIBED(QmEmojiHandlerBase);
  // The emotion's DBC_UserEmotion key (HAPPY 1 ... EXCITING 8, NOTHING 100).
  int32_t Animation = 1;
  // The button sits in a focused-character menu and aims at that character.
  bool EmotionTarget = false;

  QmEmojiHandlerBase();
  // The button's click: only a standing (or seated and standing) own avatar emotes.
  void OnButton_Emoji();
  void PlayerEmotion(int32_t emotion);

 protected:
  // The space's manager tells the channel (only while it is joined).
  virtual void SendEmotion(const std::string& emotionId, const std::string& target) { (void)emotionId, (void)target; }
};

class QmSquareEmojiHandler final : public QmEmojiHandlerBase {
 public:
  RT_DESCRIBED(QmSquareEmojiHandler);

 protected:
  void SendEmotion(const std::string& emotionId, const std::string& target) override;
};

class QmGuildEmojiHandler final : public QmEmojiHandlerBase {
 public:
  RT_DESCRIBED(QmGuildEmojiHandler);

 protected:
  void SendEmotion(const std::string& emotionId, const std::string& target) override;
};
