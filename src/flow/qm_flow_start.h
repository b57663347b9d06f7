#pragma once
// The start of the game flow for a program: where the platform server and the content server
// are, where the packaged bundles and built-in resources lie, and the first scene. Begin loads
// the logo scene; the status machine carries on from there (Splash, LoadingLogin, Login, ...).

#include <string>

struct QmFlowStartOptions {
  std::string platformServer;  // http(s)://HOST:PORT
  std::string cdnAddress;      // the content server's base, e.g. http://HOST:PORT/cdn/
  std::string bundleFolder;    // the packaged bundles (the build's gamedata folder)
  std::string resourcesFolder; // the built-in resources (free-bundle texts)
  // The client settings of allowed hosts (QmClientSettings): the file shipped with the client,
  // and the one under the data root that replaces it when present.
  std::string settingsFile;
  std::string settingsOverride;
  float splashSeconds = 0.5f;
};

class QmFlowStart {
 public:
  // Points the platform configuration at the server (info desk at /infodesk, the open API at the
  // root, the session at ws(s)://HOST:PORT/session); plain http only to a loopback host. False
  // with the reason for an address of another form.
  static bool UsePlatformServer(const std::string& serverUrl, std::string* error);
  // Everything but the first scene and the client's wiring (QmWireClient, called before);
  // false with the reason when a setting is refused.
  static bool Configure(const QmFlowStartOptions& options, std::string* error);
  // Loads the logo scene on the next frame.
  static void Begin();
};
