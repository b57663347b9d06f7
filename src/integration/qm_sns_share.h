#pragma once
// The device's share sheet with a picture, a file, a game-event text and an address, and the
// clipboard, which this platform leaves alone. Main thread only.

#include <memory>
#include <string>

#include "gamedata/pets_shops/game_feed_enums.h"

namespace rt {
class Texture2D;
}

class QmSNSShare {
 public:
  static constexpr const char* ShareImageFileName = "temp.png";
  static constexpr const char* kHashTagLine = "#Quenmar #QuenmarLife";

  struct SNSShareInfo {
    std::shared_ptr<rt::Texture2D> texture;
    std::string filePath;
    Quenmar::GameData::Ref_GameFeed refGameFeed = Quenmar::GameData::Ref_GameFeed::Max;
    std::string text;
    std::string url;
    std::string subject;
    std::string title;
  };

  // Opens the sheet and does not wait for its outcome.
  static void Share_Common(const SNSShareInfo& shareInfo, bool addDefaultHashTag);
};

class QmClipboard {
 public:
  static std::string ClipboardText() { return GetClipboardText(); }
  static void SetClipboardText(const std::string&) {}
  static std::string GetClipboardText() { return {}; }
};
