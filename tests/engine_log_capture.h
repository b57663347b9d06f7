#pragma once
// The engine log's lines (and their types) while alive, with the echo to stderr off, for tests
// that expect a line. Thread-safe: any thread may log.

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/engine/log.h"

namespace testing_support {

class EngineLogCapture {
 public:
  struct Line {
    std::string text;
    rt::LogType type;
  };

  EngineLogCapture()
      : listener_([this](const std::string& text, const std::string&, rt::LogType type) {
          std::lock_guard<std::mutex> guard(lock_);
          lines_.push_back({text, type});
        }) {
    rt::Debug::SetEcho(false);
  }
  ~EngineLogCapture() { rt::Debug::SetEcho(true); }
  EngineLogCapture(const EngineLogCapture&) = delete;
  EngineLogCapture& operator=(const EngineLogCapture&) = delete;

  std::vector<Line> Lines() const {
    std::lock_guard<std::mutex> guard(lock_);
    return lines_;
  }
  // The lines so far, which are then forgotten.
  std::vector<Line> Take() {
    std::lock_guard<std::mutex> guard(lock_);
    return std::exchange(lines_, {});
  }
  // The texts of the lines, of `type` only when given.
  std::vector<std::string> Texts(std::optional<rt::LogType> type = {}) const {
    std::vector<std::string> texts;
    for (Line& l : Lines())
      if (!type || l.type == *type) texts.push_back(std::move(l.text));
    return texts;
  }
  std::vector<rt::LogType> Types() const {
    std::vector<rt::LogType> types;
    for (const Line& l : Lines()) types.push_back(l.type);
    return types;
  }
  // Lines of `type` containing `part`.
  int Count(rt::LogType type, std::string_view part = {}) const {
    int n = 0;
    for (const Line& l : Lines()) n += l.type == type && l.text.find(part) != std::string::npos;
    return n;
  }
  // Lines of any type containing `part`.
  int CountContaining(std::string_view part) const {
    int n = 0;
    for (const Line& l : Lines()) n += l.text.find(part) != std::string::npos;
    return n;
  }
  bool Has(rt::LogType type, std::string_view part) const { return Count(type, part) > 0; }
  void Clear() { Take(); }

 private:
  mutable std::mutex lock_;
  std::vector<Line> lines_;
  rt::Debug::LogListener listener_;  // last: ends before the lines go
};

}  // namespace testing_support
