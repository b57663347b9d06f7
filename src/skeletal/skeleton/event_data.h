#pragma once
// The setup data of a keyed event: its name and default values. The skeleton data lists them
// and the animations' events point at them, so it stands below both.

#include <memory>
#include <string>

namespace QmSpine {

class EventData {
 public:
  explicit EventData(std::string name);
  std::shared_ptr<EventData> MakeClone() const { return std::make_shared<EventData>(*this); }
  std::string name;
  int Int = 0;
  float Float = 0;
  std::string String;
  const std::string& ToString() const { return name; }
};

}  // namespace QmSpine
