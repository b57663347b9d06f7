// Packs the files of folders, and single files, into one bundle file.
//
//   bundle_packer --out build/gamedata/singleton_gamedata --in data/bundles/singleton_gamedata
//                 --file build/gamedata/GameData.bytes

#include <CLI/CLI.hpp>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "runtime/base/file_io.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/assets/bundle_packing.h"

// Gathers entries in order, folders first and then single files, checks them for clashing keys,
// and only then builds the bundle in memory and writes it out. A bad input or a clash therefore
// ends the run with exit code 1 before the output path is written.
int main(int argc, char** argv) {
  CLI::App cli{"Packs files into a bundle"};
  std::string out;
  std::vector<std::string> folders, files;
  cli.add_option("--out", out, "Bundle file to write")->required();
  cli.add_option("--in", folders, "Folders whose files become assets");
  cli.add_option("--file", files, "Single files that become assets");
  // On a parse error or --help this macro returns from main itself, with CLI11's exit code.
  CLI11_PARSE(cli, argc, argv);

  std::vector<rt::BundleEntry> entries;
  std::string error;
  for (const std::string& folder : folders) {
    auto more = rt::BundleEntriesFromFolder(folder, &error);
    if (!more) {
      std::fprintf(stderr, "bundle_packer: %s\n", error.c_str());
      return 1;
    }
    for (auto& e : *more) entries.push_back(std::move(e));
  }
  for (const std::string& file : files) {
    auto entry = rt::BundleEntryFromFile(file, &error);
    if (!entry) {
      std::fprintf(stderr, "bundle_packer: %s\n", error.c_str());
      return 1;
    }
    entries.push_back(std::move(*entry));
  }
  // Entries clash by their AssetKeyOf key, not by the name as spelled; the message shows the later
  // entry's name.
  std::set<std::string> names;
  for (const auto& e : entries) {
    if (!names.insert(rt::AssetKeyOf(e.name)).second) {
      std::fprintf(stderr, "bundle_packer: two assets named \"%s\"\n", e.name.c_str());
      return 1;
    }
  }
  std::vector<uint8_t> bytes = rt::WriteBundle(entries);
  rt::FileError written = rt::WriteAllBytes(out, bytes.data(), bytes.size());
  // A FileError tests true when the write failed.
  if (written) {
    std::fprintf(stderr, "bundle_packer: %s\n", written.message.c_str());
    return 1;
  }
  std::printf("bundle_packer: %zu assets -> %s\n", entries.size(), out.c_str());
  return 0;
}
