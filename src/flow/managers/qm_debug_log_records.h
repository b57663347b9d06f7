#pragma once
// The records of the development builds' diagnostics files: the debug-log option file
// ("DebugLogOption.json": the category names enabled in the base and the force mask), the local
// log ("LocalWriteXmlLog.xml", JSON despite its name: the lines written in this run), and the two
// records the packet and exception hooks take (nothing writes them).

#include <optional>
#include <string>
#include <vector>

struct QmDebugLogOption {
  std::vector<std::string> BaseDrawMask;
  std::vector<std::string> ForceDrawMask;

  std::string ToJson() const;
  // None unless the text is an object whose two members, when present, are lists of strings.
  static std::optional<QmDebugLogOption> FromJson(const std::string& text);
};

struct QmWriteXmlLog {
  std::vector<std::string> m_LogList;
  std::string ToJson() const;
};

struct QmDebugXml {
  QmDebugXml();  // ServerName: the network definitions' server name
  std::string ServerName;
  std::string Request;
  std::string Response;
};

struct QmExceptionXml {
  std::string requestType;
  std::string logString;
  std::string stackTrace;
};
