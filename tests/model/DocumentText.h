// Documents to and from bytes, for tests.
#pragma once

#include "model/TLoader.h"
#include "model/TSaver.h"
#include "model/TTaxDocument.h"
#include "platform/core/AtomicFile.h"
#include "SourcePaths.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>

inline std::string Saved(TTaxDocument& doc) {
  return doc.SaveToBytes();
}

// Loads the bytes; returns the refusal text, empty when the document was read.
inline std::string LoadBytes(TTaxDocument& doc, const std::string& bytes) {
  std::istringstream in(bytes);
  std::string refusal;
  return doc.Load(in, refusal, "test.tax") ? "" : refusal;
}

// Lines joined as the document file writes them.
inline std::string CrLf(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// A file of the fixtures folder beside the test sources.
inline std::string Fixture(const std::string& name) {
  return ReadFileBytes(SourcePath("tests/model/fixtures/" + name));
}

// Reads one record's lines in the given layout; true when the record took
// every line given, no more and no fewer.
template <class T> bool LoadRecord(T& record, const std::string& bytes, TLayout layout) {
  TLineReader reader(bytes, "record.tax");
  TLoader ar(reader, layout);
  record.Io(ar);
  return reader.AtEof() && reader.LineNo() == int(std::count(bytes.begin(), bytes.end(), '\n'));
}

// The same in the layout of a version, with the partnership-layout marker.
template <class T> bool LoadRecord(T& record, const std::string& bytes, double version = 7) {
  return LoadRecord(record, bytes, TLayout{version});
}

// One record's lines in the newest layout.
template <class T> std::string SavedRecord(T& record) {
  std::string bytes;
  TLineWriter writer(bytes);
  TSaver ar(writer);
  record.Io(ar);
  return bytes;
}

// One record's block of the ASCII export.
template <class T> std::string ReportText(const T& record) {
  std::string bytes;
  TLineWriter writer(bytes);
  TReport report(writer);
  record.Report(report);
  return bytes;
}
