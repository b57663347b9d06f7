#pragma once
// Where the answers beside the guild windows find the office and its introduction editor.

#include <functional>

class QmUIWindowGuildOffice;
class QmUIWindowPopupGuildmessage;

// With make, the window is made when it is not yet; without, none until it was made. A finder
// left empty finds nothing.
struct QmGuildMemberWindowFinder {
  std::function<QmUIWindowGuildOffice*(bool make)> office;
  std::function<QmUIWindowPopupGuildmessage*(bool make)> message;
  static QmGuildMemberWindowFinder Screen();
};
