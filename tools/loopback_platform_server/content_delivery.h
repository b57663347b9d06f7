#pragma once
// The content-delivery side of the loopback server: a patch index, its patch list and the
// LZMA-compressed bundles, served over the server's HTTP routes under "/cdn/<asset folder>/".
// A description (data/cdn/cdn.json) names the index, the patch folder and the bundles with their
// entries (text files beside the description); the bundles are packed, compressed and digested when the
// description is loaded, so the data files stay small and readable.

#include <cstdint>
#include <string>
#include <vector>

namespace loopback {

class Server;

struct CdnFile {
  std::string name;     // the bundle's file name (no ".lzma")
  std::string version;  // the build number it was made for
  std::vector<uint8_t> bundle;      // the decoded bundle
  std::vector<uint8_t> compressed;  // the ".lzma" file
  std::string sha256;               // of the decoded bundle
};

struct CdnContent {
  std::string assetFolder = "aos_live";
  std::string indexName = "android.1.0.0";
  std::string patchFolder = "Patch_1";
  std::vector<CdnFile> files;

  // The patch list as the client reads it (the wrapped form).
  std::string PatchListJson() const;
  // "/cdn/<asset folder>/"
  std::string BasePath() const { return "/cdn/" + assetFolder + "/"; }
  // Adds a file made of named text entries; false when it does not compress.
  bool AddFile(const std::string& name, const std::string& version,
               const std::vector<std::pair<std::string, std::string>>& textEntries);
  // Adds a file of the given bytes (the benchmarks' large bundles).
  bool AddRawFile(const std::string& name, const std::string& version, std::vector<uint8_t> bytes,
                  int preset = 0);
};

// Reads a description; entry files are found beside it. False with the reason on any error.
bool LoadCdnContent(const std::string& descriptionPath, CdnContent* content, std::string* error);

// Puts the index, the list and every file on the server's HTTP routes (replacing earlier ones).
void ServeCdnContent(Server& server, const CdnContent& content);

}  // namespace loopback
