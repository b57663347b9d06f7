#pragma once
// The field-loading timing log. Its state is kept for a developer who wants to time the field
// build; the operations record nothing in this client (the build steps would call them around
// their units and functions).

#include <map>
#include <string>

class QmFieldLoadingDebug {
 public:
  struct Unit {
    std::string m_key;
    float m_begin = 0;
    float m_last = 0;
  };
  struct Func {
    float m_begin = 0;
    float m_duration = 0;
  };

  static inline bool m_started = false;
  static inline float m_start = 0;
  static inline float m_last = 0;
  static inline std::map<std::string, Unit> m_units;
  static inline std::map<std::string, Func> m_funcs;

  static void Start() {}
  static void Log(const std::string& /*key*/, const std::string& /*msg*/, bool /*bShowLog*/) {}
  static void FunctionBegin(const std::string& /*key*/) {}
  static void FunctionEnd(const std::string& /*key*/) {}
  static void End() {}
};
