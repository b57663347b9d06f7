#include "embedded_default.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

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

// The mark of the sample guild "Meadow Club" at `size` pixels a side: a leaf on a green shield
// in a golden rim, drawn here as the loading picture is.
std::string GuildMarkPicture(int size) {
  rt::PixelImage image;
  image.width = size;
  image.height = size;
  image.pixels.resize(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Rows count from the bottom; v grows downwards in the picture.
      const float u = (x + 0.5f) / size - 0.5f, v = 0.5f - (y + 0.5f) / size;
      // The shield: a box with its lower half closing to a point.
      const float half = v < 0 ? 0.42f : 0.42f * (1 - v / 0.46f);
      const bool shield = v > -0.44f && v < 0.46f && std::fabs(u) < half;
      const bool inner = v > -0.38f && v < 0.38f && std::fabs(u) < half - 0.06f;
      // The leaf: an ellipse leaning to the right, a vein along it.
      const float lu = 0.8f * u + 0.6f * v, lv = -0.6f * u + 0.8f * v;
      const bool leaf = (lu * lu) / (0.24f * 0.24f) + (lv * lv) / (0.12f * 0.12f) < 1;
      const bool vein = leaf && std::fabs(lv) < 0.015f;
      rt::Color32 c(0, 0, 0, 0);
      if (shield) c = rt::Color32(235, 190, 60, 255);
      if (inner) c = rt::Color32(70, 140, 80, 255);
      if (inner && leaf) c = vein ? rt::Color32(60, 120, 50, 255) : rt::Color32(170, 225, 110, 255);
      image.pixels[static_cast<size_t>(y) * size + x] = c;
    }
  }
  std::vector<uint8_t> png = rt::EncodePng(image, true);
  return std::string(png.begin(), png.end());
}

// The image server's side: every file of loopback/images/ (the blocked-word list among them),
// the loading picture and the sample guild's mark with its thumbnail under "/images/".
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
  for (const auto& [path, size] : {std::pair<const char*, int>{"/images/guild/guild-1/mark.png", 128},
                                   std::pair<const char*, int>{"/images/guild/guild-1/mark_thumb.png", 64}}) {
    HttpAnswer mark;
    mark.body = GuildMarkPicture(size);
    mark.contentType = "image/png";
    server.SetHttpAnswer(std::string("GET ") + path, mark);
  }
}

}  // namespace

// She strolls to the first bench (tiles 6-7, 17), greets, sits a while on its first seat (the
// plaza's seats count from 1), stands up and goes back.
std::vector<std::pair<int32_t, std::string>> SampleResidentLoop() {
  return {{0, R"({"location":{"locationX":7,"locationY":16,"path":""}})"},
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
  // Her title is the one her profile names (titleId 6), as a client playing in Japanese sends it,
  // and her look the one her profile and her home show.
  made->server->HostChatChannels(true);
  made->server->ChatAddScripted(
      1, "loopback-friend-1", "Juno",
      R"({"avatar":{"CI":100,"EC":1,"HS":2,"HC":3,"CS":7,"BC":5,"FS":6,"Equips":{}},"level":7,)"
      R"("title":"熱心なコレクター","ProfileUrl":"","PerfumeItems":[],"petInfo":{"isEquip":false,"PetId":0,"EvolutionLv":0}})",
      12, 11);
  made->server->ChatRepeat("loopback-friend-1", SampleResidentLoop(), 6000);
  if (!LoadCdnContent(dataFolder + "/cdn/cdn.json", &made->content, error)) return nullptr;
  ServeCdnContent(*made->server, made->content);
  ServeImages(*made->server, dataFolder + "/loopback/images");
  return made;
}

}  // namespace loopback
