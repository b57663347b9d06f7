#pragma once
// The client's own settings of where it may reach: the hosts pictures (and the blocked-word
// list) may come from, the hosts links may open, the content server's hosts, and the image
// server's address that relative picture names are completed with. A JSON file ships with the
// client ("ClientSettings.json" beside the program's data) and a file of the same name under
// the data root replaces it:
//
//   {"imageHosts": ["img.example"], "linkHosts": ["example"], "contentHosts": ["cdn.example"],
//    "imageDomain": "https://img.example/"}
//
// "{platform}" in a host list stands for the host of the platform server the client was
// started with, and in "imageDomain" for that server's base address (scheme, host and port):
// the embedded default serves its pictures, links and word list from its own loopback address
// that way. Plain http still passes only under the platform's loopback exception.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct QmClientSettings {
  static constexpr const char* kFileName = "ClientSettings.json";

  std::vector<std::string> imageHosts, linkHosts, contentHosts;
  std::string imageDomain;
  // The key other players' ids are hashed under before analytics sees them ("analyticsIdKey");
  // empty leaves those ids out.
  std::string analyticsIdKey;

  // One file; none with the reason when it is missing, not a JSON object, or a member has the
  // wrong type (a wrong file must not quietly allow or forbid everything).
  static std::optional<QmClientSettings> LoadFromFile(const std::string& path, std::string* error);
  // `overridePath` when that file exists, else `shippedPath`.
  static std::optional<QmClientSettings> Load(const std::string& shippedPath,
                                              const std::string& overridePath, std::string* error);
  // The settings with "{platform}" replaced by the platform server `platformServer`
  // (http(s)://HOST[:PORT]); hosts lower case.
  QmClientSettings ForPlatform(std::string_view platformServer) const;
  // Fills the image gate's hosts, the link gate's hosts and the image domain, and keeps these
  // settings as the current ones.
  void Apply() const;
  // The settings last applied (empty lists before).
  static const QmClientSettings& Current();
  static void Reset();

  // Why the content server's address is refused (empty when it is allowed): the platform's
  // transport rule (https, or plain http to loopback under its exception) and a host on
  // "contentHosts".
  static std::string ContentServerRefusal(std::string_view url);
};
