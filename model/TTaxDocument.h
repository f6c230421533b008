// The root of one return: it owns the seven sections and reads, writes and
// exports the whole tree. The model never shows a window: a refused load
// returns false with the message, and an input/output error is a TInOutError
// naming the line; the caller decides what the user sees.
#pragma once

#include "model/Allowances.h"
#include "model/CapitalGains.h"
#include "model/Income.h"
#include "model/OtherInformation.h"
#include "model/Outgoings.h"
#include "model/Partnership.h"
#include "model/PersonalDetails.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

class TTaxDocument {
public:
  TTaxDocument() { Clear(); }

  std::string FileName;  // where the document was last saved; not stored in the file
  std::string Header;
  std::string Version;        // "7.0" outside a running load
  std::string CorrelationID;  // the gateway's identifier of the last filing
  TPersonalDetails PersonalDetails;
  TIncome Income;
  TOutgoings Outgoings;
  TAllowances Allowances;
  TCapitalGains CapitalGains;
  TOtherInformation OtherInformation;
  TPartnership Partnership;
  bool Modified = false;
  bool Converted = false;  // the last file read was older than version 7

  void Clear();

  // Reads the whole document, replacing what it held. Scans for the older
  // partnership layout first, and reads under the other layout when the file
  // does not load whole under the one found. False with the refusal text for a file that is
  // not a document, is too old, or was made by a newer version; TInOutError
  // for a file that breaks off or holds a bad value, with what was read so far
  // kept. Bytes after the document's last line are ignored.
  bool Load(std::string_view bytes, std::string& refusal, const std::string& sourceName = "");
  bool Load(std::istream& in, std::string& refusal, const std::string& sourceName = "");
  // A file is refused from its first bytes when it is not a document, and
  // with a TInOutError giving its size when it is larger than any could be.
  bool LoadFromFile(const std::string& path, std::string& refusal);

  // Writes the newest layout.
  void Save(std::ostream& out);
  std::string SaveToBytes();
  // Replaces the file atomically: a failed save leaves the old file as it was.
  // Bytes that would not load back and write out again the same are refused
  // with a TInOutError saying why, and nothing is written.
  void SaveToFile(const std::string& path);

  // The ASCII export.
  void Report(std::ostream& out) const;

  // The sections in file order.
  template <class A> void Io(A& ar) {
    PersonalDetails.Io(ar);
    Income.Io(ar);
    Outgoings.Io(ar);
    Allowances.Io(ar);
    CapitalGains.Io(ar);
    OtherInformation.Io(ar);
    if (ar.Version() >= 6 && ar.Layout().PartnershipLayout) Partnership.Io(ar);
  }

private:
  bool LoadUnder(bool oldPartnerLayout, std::string_view bytes, std::string& refusal,
                 const std::string& sourceName);
  static void RefuseUnlessItReadsBack(const std::string& path, const std::string& bytes);
  // Header from the first line; false with the refusal when it is not a document's.
  bool ReadHeader(std::string_view bytes, std::string& refusal);
};

inline constexpr const char* DocumentHeader = "[Tax Document]";
inline constexpr const char* NewestVersion = "7.0";
