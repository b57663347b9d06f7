/*
 * Turns a JSON description into compressed, digested bundles held in memory, then publishes them
 * as fixed answers to GET routes. Loading packs the text entries of each bundle and sends the
 * bytes through one shared step that compresses, hashes and stores them. Serving reads only that
 * stored result, so the content has to be loaded or filled before its routes are set. The routes
 * form a chain: the index names the patch folder, the patch list in that folder names the files,
 * and each file answers with its compressed bytes.
 */
#include "content_delivery.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "loopback_server.h"
#include "runtime/base/file_io.h"
#include "runtime/base/hash.h"
#include "runtime/base/lzma.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/bundle_format.h"

namespace loopback {

bool CdnContent::AddRawFile(const std::string& name, const std::string& version,
                            std::vector<uint8_t> bytes, int preset) {
  // Compression comes first, so a failure returns before anything is added to the list.
  auto compressed = rt::LzmaAloneEncode(rt::ByteSpan(bytes.data(), bytes.size()), preset);
  if (!compressed) return false;
  CdnFile file;
  file.name = name;
  file.version = version;
  // The digest covers the uncompressed bytes and must be taken before the next line moves them
  // away.
  file.sha256 = rt::Sha256Hex(rt::ByteSpan(bytes.data(), bytes.size()));
  file.bundle = std::move(bytes);
  file.compressed = std::move(*compressed);
  files.push_back(std::move(file));
  return true;
}

bool CdnContent::AddFile(const std::string& name, const std::string& version,
                         const std::vector<std::pair<std::string, std::string>>& textEntries) {
  std::vector<rt::BundleEntry> entries;
  for (const auto& [entryName, text] : textEntries)
    entries.push_back({entryName, rt::AssetKind::Text, std::vector<uint8_t>(text.begin(), text.end())});
  // Small text bundles use preset 6, while raw files default to preset 0.
  return AddRawFile(name, version, rt::WriteBundle(entries), 6);
}

std::string CdnContent::PatchListJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const CdnFile& file : files) {
    // The digests and sizes mix both forms: ABMD5, SHA256 and lzmaFileSize describe the decoded
    // bundle, LzmaMD5 and FileSize the compressed one. FileSize is in units of 1048576 bytes, so
    // 524288 compressed bytes are listed as 0.5.
    list.push_back({{"Version", file.version},
                    {"FileName", file.name + ".lzma"},
                    {"ABMD5", rt::Md5Hex(rt::ByteSpan(file.bundle.data(), file.bundle.size()))},
                    {"LzmaMD5", rt::Md5Hex(rt::ByteSpan(file.compressed.data(), file.compressed.size()))},
                    {"SHA256", file.sha256},
                    {"lzmaFileSize", static_cast<int64_t>(file.bundle.size())},
                    {"FileSize", static_cast<double>(file.compressed.size()) / 1048576.0}});
  }
  // The array is dumped to text first and stored as a string member, so a reader has to parse
  // twice.
  return nlohmann::json{{"userInfoDB_json", list.dump()}}.dump();
}

bool LoadCdnContent(const std::string& descriptionPath, CdnContent* content, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  auto text = rt::ReadAllText(descriptionPath);
  if (!text) return fail("cannot read " + descriptionPath);
  // With exceptions turned off, malformed text gives a discarded value, which the object check
  // below rejects too.
  nlohmann::json description = nlohmann::json::parse(*text, nullptr, false);
  if (!description.is_object()) return fail(descriptionPath + " is not a JSON object");
  const std::filesystem::path folder = std::filesystem::path(descriptionPath).parent_path();
  // Everything is built in a local object, so a failure part way leaves the caller's content as it
  // was. Members absent from the description keep the defaults of CdnContent.
  CdnContent made;
  made.assetFolder = description.value("assetFolder", made.assetFolder);
  made.indexName = description.value("index", made.indexName);
  made.patchFolder = description.value("patchFolder", made.patchFolder);
  for (const auto& bundle : description.value("bundles", nlohmann::json::array())) {
    if (!bundle.is_object() || !bundle.contains("name")) return fail("a bundle without a name");
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& entry : bundle.value("entries", nlohmann::json::array())) {
      const std::string file = entry.value("file", "");
      auto body = rt::ReadAllText((folder / file).string());
      if (!body) return fail("cannot read the entry file " + file);
      // An entry without a name of its own goes by its file path as written in the description.
      entries.emplace_back(entry.value("name", file), *body);
    }
    if (!made.AddFile(bundle["name"].get<std::string>(), bundle.value("version", "1"), entries))
      return fail("cannot compress " + bundle["name"].get<std::string>());
  }
  *content = std::move(made);
  return true;
}

void ServeCdnContent(Server& server, const CdnContent& content) {
  const std::string base = content.BasePath();
  HttpAnswer index;
  index.body = content.patchFolder + "\n";
  index.contentType = "text/plain";
  // With the default names this is "GET /cdn/aos_live/android.1.0.0.index", answered with
  // "Patch_1" and a newline.
  server.SetHttpAnswer("GET " + base + content.indexName + ".index", index);
  HttpAnswer list;
  list.body = content.PatchListJson();
  server.SetHttpAnswer("GET " + base + content.patchFolder + "/Patch.json", list);
  for (const CdnFile& file : content.files) {
    HttpAnswer bytes;
    bytes.body.assign(file.compressed.begin(), file.compressed.end());
    bytes.contentType = "application/octet-stream";
    server.SetHttpAnswer("GET " + base + content.patchFolder + "/" + file.name + ".lzma", bytes);
  }
}

}  // namespace loopback
