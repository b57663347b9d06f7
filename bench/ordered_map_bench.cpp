// The platform dictionary's own cost, without the reader: a reply's tree of small dictionaries
// built key by key as the JSON reader does (the visit reply's shape: ten home objects of seven to
// ten keys, a few records around them), read back by key, and freed.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/ov_value.h"

namespace {

const std::vector<std::string>& ObjectKeys() {
  static const std::vector<std::string> keys = {"farmingDataId", "harvestTime", "id",    "isFlip",
                                                "itemId",        "parentId",    "posX",  "posY",
                                                "remainedCount", "seedTime",    "zoneSeq"};
  return keys;
}

OVDictionaryPtr BuildReplyTree() {
  const std::vector<std::string>& keys = ObjectKeys();
  OVListPtr objects = MakeOVList();
  for (int i = 0; i < 10; ++i) {
    OVDictionaryPtr object = MakeOVDictionary();
    for (size_t k = 0; k < keys.size(); ++k) {
      // Seven to ten keys an object, as in the reply.
      if ((k == 0 || k == 1 || k == 9) && i != 8) continue;
      if (k == 8 && i != 9) continue;
      std::string key = keys[k];
      (*object)[std::move(key)] = OVValue(static_cast<int64_t>(i * 100 + static_cast<int>(k)));
    }
    objects->push_back(OVValue(object));
  }
  OVDictionaryPtr field = MakeOVDictionary();
  (*field)[std::string("dovrelFieldObjects")] = OVValue(objects);
  (*field)[std::string("playerId")] = OVValue("loopback-friend-1");
  OVDictionaryPtr profile = MakeOVDictionary();
  for (const char* key : {"bodyColorId", "characterId", "clothSkinId", "eyeColorId", "faceSkinId",
                          "hairColorId", "hairSkinId", "level", "nickname", "playerId", "todayWord"}) {
    (*profile)[std::string(key)] = OVValue(static_cast<int64_t>(7));
  }
  OVDictionaryPtr data = MakeOVDictionary();
  for (const char* key : {"equipments", "foodTable", "greetings", "harvestedFriendHeart", "playerRequests",
                          "sales"}) {
    (*data)[std::string(key)] = OVValue(MakeOVList());
  }
  (*data)[std::string("info")] = OVValue(profile);
  (*data)[std::string("todayVisitCount")] = OVValue(static_cast<int64_t>(3));
  (*data)[std::string("userFieldData")] = OVValue(field);
  (*data)[std::string("visiteeMarketId")] = OVValue(static_cast<int64_t>(0));
  return data;
}

void BM_OrderedMapReplyTreeBuild(benchmark::State& state) {
  for (auto _ : state) {
    OVDictionaryPtr tree = BuildReplyTree();
    benchmark::DoNotOptimize(tree);
  }
}
BENCHMARK(BM_OrderedMapReplyTreeBuild);

// Every key of every object read back, as the mapping does, plus a miss per object.
void BM_OrderedMapReplyTreeLookups(benchmark::State& state) {
  OVDictionaryPtr tree = BuildReplyTree();
  OVListPtr objects = tree->Find("userFieldData")->AsDictionary()->Find("dovrelFieldObjects")->AsList();
  const std::vector<std::string>& keys = ObjectKeys();
  const std::string missing = "absentKey";
  for (auto _ : state) {
    int found = 0;
    for (const OVValue& value : *objects) {
      OVDictionaryPtr object = value.AsDictionary();
      for (const std::string& key : keys) found += object->Find(key) != nullptr;
      found += object->ContainsKey(missing);
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_OrderedMapReplyTreeLookups);

}  // namespace
