#include "embedded_default.h"

#include <filesystem>
#include <optional>

#include "runtime/base/file_io.h"
#include "runtime/engine/render/texture.h"
#include "runtime/sdk/app_store.h"
#include "runtime/sdk/mobile_backend.h"

namespace loopback {
namespace {

// The loading picture the embedded default shows: a sky over a meadow with a sun, drawn here so
// the data stays text.
std::string LoadingPicture() {
  rt::PixelImage image;
  image.width = 160;
  image.height = 90;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int dx = x - 120, dy = y - 62;
      rt::Color32 c = y < 30 ? rt::Color32(70, 150, 60, 255)
                             : rt::Color32(120, static_cast<uint8_t>(170 + y / 2), 235, 255);
      if (dx * dx + dy * dy < 12 * 12) c = rt::Color32(250, 210, 60, 255);
      image.pixels[static_cast<size_t>(y) * image.width + x] = c;
    }
  }
  std::vector<uint8_t> png = rt::EncodePng(image, false);
  return std::string(png.begin(), png.end());
}

// The image server's side: every file of loopback/images/ (the blocked-word list among them)
// and the loading picture under "/images/".
void ServeImages(Server& server, const std::string& folder) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    if (!entry.is_regular_file(ignored)) continue;
    auto bytes = rt::ReadAllBytes(entry.path().string());
    if (!bytes) continue;
    HttpAnswer answer;
    answer.body.assign(bytes->begin(), bytes->end());
    answer.contentType = entry.path().extension() == ".png" ? "image/png" : "text/plain";
    server.SetHttpAnswer("GET /images/" + entry.path().filename().string(), answer);
  }
  HttpAnswer picture;
  picture.body = LoadingPicture();
  picture.contentType = "image/png";
  server.SetHttpAnswer("GET /images/loading_1.png", picture);
}

}  // namespace

// She strolls towards the bench, greets, sits a while on its first seat (the plaza's seats count
// from 1), stands up and goes back.
std::vector<std::pair<int32_t, std::string>> SampleResidentLoop() {
  return {{0, R"({"location":{"locationX":14,"locationY":11,"path":""}})"},
          {3, R"({"message":"Welcome to the plaza!"})"},
          {6, R"({"objectId":"1"})"},
          {7, R"({"objectId":"1"})"},
          {0, R"({"location":{"locationX":12,"locationY":11,"path":""}})"}};
}

namespace {

// A member's player data: the sample boy in his default parts, no pet.
std::string CrowdPlayerData() {
  return R"({"avatar":{"CI":200,"EC":11,"HS":12,"HC":13,"CS":14,"BC":15,"FS":16,"Equips":{}},"level":5,"title":"",)"
         R"("ProfileUrl":"","PerfumeItems":[],"petInfo":{"isEquip":false,"PetId":0,"EvolutionLv":0}})";
}

std::string MoveTo(int x, int y) {
  return R"({"location":{"locationX":)" + std::to_string(x) + R"(,"locationY":)" + std::to_string(y) +
         R"(,"path":""}})";
}

}  // namespace

void AddPlazaCrowd(Server& server, int count, int periodMs) {
  constexpr int kSide = 24;
  for (int i = 0; i < count; ++i) {
    const std::string id = "loopback-crowd-" + std::to_string(i + 1);
    // Rows 1, 3, 5, ... then 2, 4, ...; the walks start at either end in turn.
    const int row = 1 + (2 * i) % (kSide - 2) + ((2 * i) / (kSide - 2)) % 2;
    const int from = i % 2 ? kSide - 3 : 2, to = i % 2 ? 2 : kSide - 3;
    server.ChatAddScripted(1, id, "Walker " + std::to_string(i + 1), CrowdPlayerData(), from, row);
    server.ChatRepeat(id, {{0, MoveTo(to, row)}, {0, MoveTo(from, row)}}, periodMs);
  }
}

std::unique_ptr<EmbeddedDefault> StartEmbeddedDefault(const std::string& dataFolder,
                                                      std::string* error) {
  auto made = std::make_unique<EmbeddedDefault>();
  made->server = std::make_unique<Server>();
  if (!made->server->Start(error)) return nullptr;
  made->server->AddSignInAnswers();
  // The game-server connect offers the mobile back-end's ID token, which the server checks.
  made->server->SetIdTokenKey(rt::sdk::MobileBackend::TokenKey());
  // A store purchase is delivered only with a receipt the device's store issued.
  made->server->SetStoreReceiptKey(rt::sdk::AppStore::ReceiptKey());
  auto read = [&](const char* script) {
    std::optional<std::string> text = rt::ReadAllText(dataFolder + script);
    if (!text && error) *error = "cannot read " + dataFolder + script;
    return text;
  };
  for (const char* script : {"/loopback/login_chain.json", "/loopback/flow_replies.json",
                             "/loopback/social_replies.json", "/loopback/commerce_replies.json",
                             "/loopback/homelife_replies.json", "/loopback/player_records.json",
                             "/loopback/tutorial_replies.json"}) {
    auto text = read(script);
    if (!text || !made->server->LoadGameReplies(*text, error)) return nullptr;
  }
  // The platform's own services the sample answers: the message boxes with the sample mails.
  auto platform = read("/loopback/platform_answers.json");
  if (!platform || !made->server->LoadScript(*platform, error)) return nullptr;
  // The plaza's chat channels are hosted here, with one resident the player meets on entering.
  // Her title is the one her profile names (titleId 6), as a client playing in Japanese sends it.
  made->server->HostChatChannels(true);
  made->server->ChatAddScripted(
      1, "loopback-friend-1", "Juno",
      R"({"avatar":{"CI":200,"EC":11,"HS":12,"HC":13,"CS":14,"BC":15,"FS":16,"Equips":{}},"level":7,)"
      R"("title":"熱心なコレクター","ProfileUrl":"","PerfumeItems":[],"petInfo":{"isEquip":false,"PetId":0,"EvolutionLv":0}})",
      12, 11);
  made->server->ChatRepeat("loopback-friend-1", SampleResidentLoop(), 6000);
  if (!LoadCdnContent(dataFolder + "/cdn/cdn.json", &made->content, error)) return nullptr;
  ServeCdnContent(*made->server, made->content);
  ServeImages(*made->server, dataFolder + "/loopback/images");
  return made;
}

}  // namespace loopback
