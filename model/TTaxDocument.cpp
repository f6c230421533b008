#include "TTaxDocument.h"

#include "model/CorrelationID.h"
#include "model/Globals.h"
#include "model/PartnerLayoutScan.h"
#include "model/TLoader.h"
#include "model/TSaver.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/DateTime.h"
#include "platform/core/TInOutError.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/TLineReader.h"
#include "platform/core/TLineWriter.h"
#include "platform/core/TextLines.h"

#include <exception>
#include <sstream>

namespace {
constexpr double OldestReadableVersion = 6;
constexpr double FirstNewerVersion = 8;  // 7.x is this layout; 8 would hold more than it reads
// The header line with its line end: the header's first line read from a
// file's start is the same as read from the whole file.
constexpr std::size_t HeaderLineBytes = std::string_view(DocumentHeader).size() + 2;
}  // namespace

void TTaxDocument::Clear() {
  FileName.clear();
  Header = DocumentHeader;
  Version = NewestVersion;
  Modified = false;
}

bool TTaxDocument::Load(std::istream& in, std::string& refusal, const std::string& sourceName) {
  std::ostringstream buffer;
  if (in.peek() != std::char_traits<char>::eof()) buffer << in.rdbuf();
  if (in.bad()) throw TInOutError(sourceName, 0, "the file could not be read");
  return Load(buffer.view(), refusal, sourceName);
}

// The scan reads the notes too, and a note may look like the older layout: when the file does not
// load whole under the layout the scan found, the other one is tried, and the one that loads whole
// is taken. When neither does, the scanned layout's failure is the one reported.
bool TTaxDocument::Load(std::string_view bytes, std::string& refusal,
                        const std::string& sourceName) {
  const bool scanned = ScanForOldPartnerLayout(bytes);
  std::exception_ptr scannedFailure;
  try {
    return LoadUnder(scanned, bytes, refusal, sourceName);
  } catch (const TInOutError&) {
    scannedFailure = std::current_exception();
  }
  TTaxDocument other;
  other.CorrelationID = CorrelationID;  // a file older than 7 holds none
  try {
    other.LoadUnder(!scanned, bytes, refusal, sourceName);
  } catch (const TInOutError&) {
    OldPartnerLayout = scanned;
    std::rethrow_exception(scannedFailure);
  }
  other.FileName = std::move(FileName);
  other.Modified = Modified;
  *this = std::move(other);
  return true;
}

bool TTaxDocument::LoadUnder(bool oldPartnerLayout, std::string_view bytes, std::string& refusal,
                             const std::string& sourceName) {
  OldPartnerLayout = oldPartnerLayout;

  // The first line is compared before the reader asks it to be whole, so any
  // other file, an empty one too, is refused rather than called damaged.
  if (!ReadHeader(bytes, refusal)) return false;
  TLineReader reader(bytes, sourceName);
  reader.ReadLine();
  const std::string versionText = reader.ReadLine();
  double version = 0;
  if (!ParseReal(Trim(versionText), '.', version))
    reader.Fail("the version " + Quoted(versionText) + " is not a number");
  Converted = version < 7;
  Version = NewestVersion;
  if (version < OldestReadableVersion) {
    refusal = "Cannot read - this file was created with version " + Excerpt(versionText) +
              " of Fiscora";
    return false;
  }
  if (version >= FirstNewerVersion) {
    // Read as 7, the next save would drop whatever the newer layout holds.
    refusal = (sourceName.empty() ? std::string("This file") : sourceName) +
              " was made by a newer version (" + Excerpt(Trim(versionText)) +
              ") and cannot be opened.";
    return false;
  }
  if (version >= 7) {
    // Checked as wherever else an identifier enters: it goes into messages to
    // the gateway, and a line that is not one means the lines have shifted.
    // Blanks, TABs and CRs after it are no part of it.
    const std::string id = TrimRight(reader.ReadLine());
    if (const std::string problem = CorrelationIDProblem(id); !problem.empty()) reader.Fail(problem);
    CorrelationID = id;
  }

  TLoader ar(reader, TLayout{version, false, OldPartnerLayout});
  Io(ar);
  return true;
}

bool TTaxDocument::ReadHeader(std::string_view bytes, std::string& refusal) {
  std::size_t firstLineEnd = 0;
  Header = NextLine(bytes, firstLineEnd);
  if (Header == DocumentHeader) return true;
  refusal = "This file is not a valid Fiscora 2001 or 2000 file";
  return false;
}

// The header is looked at in the first bytes, so that a large file that is
// no document is refused before it is read.
bool TTaxDocument::LoadFromFile(const std::string& path, std::string& refusal) {
  if (!ReadHeader(ReadFileStart(path, HeaderLineBytes), refusal)) return false;
  return Load(std::string_view(ReadFileBytes(path)), refusal, path);
}

std::string TTaxDocument::SaveToBytes() {
  std::string bytes;
  TLineWriter writer(bytes);
  writer.WriteLine(Header);
  writer.WriteLine(Version);
  writer.WriteLine(CorrelationID);
  TSaver ar(writer);
  Io(ar);
  return bytes;
}

void TTaxDocument::Save(std::ostream& out) { WriteBytes(out, SaveToBytes(), FileName); }

void TTaxDocument::SaveToFile(const std::string& path) {
  const std::string bytes = SaveToBytes();
  RefuseUnlessItReadsBack(path, bytes);
  WriteFileAtomically(path, bytes);
}

// Memory may hold what no file can: a date such as 31/02/1960, an emptied
// list. Such bytes would replace a document that opens with one that does not.
void TTaxDocument::RefuseUnlessItReadsBack(const std::string& path, const std::string& bytes) {
  TTaxDocument copy;
  std::string problem;
  try {
    if (!copy.Load(std::string_view(bytes), problem))
      problem = "not open again once saved (" + problem + ")";
  } catch (const TInOutError& e) {
    problem = "not open again once saved (line " + std::to_string(e.LineNo) + ": " + e.What + ")";
  }
  if (problem.empty() && copy.SaveToBytes() != bytes) problem = "not read back the same once saved";
  if (!problem.empty())
    throw TInOutError(path, 0,
                      "the document as it stands would " + problem + ", so nothing was written");
}

void TTaxDocument::Report(std::ostream& out) const {
  std::string bytes;
  TLineWriter writer(bytes);
  TReport report(writer);
  report.Line("Fiscora 2001 - ASCII Export File - Dated " + DateToStr(TodayDate()));
  report.Line(std::string(49, '-'));
  report.Line();
  PersonalDetails.Report(report);
  Income.Report(report);
  Outgoings.Report(report);
  Allowances.Report(report);
  CapitalGains.Report(report);
  OtherInformation.Report(report);
  Partnership.Report(report);
  WriteBytes(out, bytes, "");
}
