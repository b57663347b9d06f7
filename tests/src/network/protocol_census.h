#pragma once
// The census of the protocol catalogue as declared: every request, response and push class
// registered by name, and every record their members reach, with its base, its endpoint
// (requests) and its own members in description order. One line per class and per member, in
// name order, so a change to the catalogue reads as a diff of tests/src/network/protocol_census.txt.

#include <string>
#include <vector>

namespace protocol_census {

struct CensusClass {
  std::string kind;  // "request", "response", "push" or "record"
  std::string name;
  std::string base;  // empty for a root record
  std::string url;   // requests only; empty when the request has none
};

// The classes of the census, in name order.
std::vector<CensusClass> Classes();
// The census text.
std::string Text();

}  // namespace protocol_census
