/*
 * Builds the GovTalk messages by walking one table, Rows, whose columns are the message kinds.
 * BuildMessage picks the column, asks Present whether the row is written, and takes its text and
 * attributes from ValueOf and AttributesOf. Rows stand in document order and nest by their level
 * alone. EnvelopeValuesFor fills in what the settings and the document know, and must be followed
 * by the caller's login before a message is built.
 */
#include "Envelope.h"

#include "filing/core/FilingSettings.h"
#include "filing/core/ValueFormats.h"
#include "model/TTaxDocument.h"

#include <vector>

namespace {

// A new source needs a case in ValueOf, one in AttributesOf if it writes an attribute, and one in
// Present if it can be left out.
enum class TSource {
  Absent,     // not written, nor anything below it
  Fixed,      // Text as the value ("" writes an empty element, or a parent)
  Namespace,  // xmlns attribute
  CorrelationID,
  DeleteCorrelationID,
  UserID,
  Password,
  Reference,  // the value; Text is the key's attribute text
  Channel,
  TestMarker,  // "1" with the test server, else absent
};

// Text matters for Fixed and Reference cells; for the other sources it is ignored.
struct TCell {
  TSource Source;
  const char* Text = "";
};

constexpr TCell No{TSource::Absent};
constexpr TCell F(const char* text) { return {TSource::Fixed, text}; }
constexpr TCell Ns{TSource::Namespace};
constexpr TCell Corr{TSource::CorrelationID};
constexpr TCell DelCorr{TSource::DeleteCorrelationID};
constexpr TCell User{TSource::UserID};
constexpr TCell Pass{TSource::Password};
constexpr TCell Key{TSource::Reference, "Type=\"UTR\""};
constexpr TCell KeySpaced{TSource::Reference, "Type = \"UTR\""};  // blanks kept as these messages always had them
constexpr TCell Chan{TSource::Channel};
constexpr TCell Test{TSource::TestMarker};

// A row belongs to the nearest row above it that is one level higher up. A row may therefore be at
// most one level deeper than the row before it, or BuildMessage would find no parent for it.
struct TRow {
  int Level;  // 1 for GovTalkMessage, below the "?xml" root
  const char* Name;
  // The order of the cells must follow the order of the enumerators in TMessageKind. A cell left
  // off the end of a row would be zero, which is Absent, so the element would silently be missing
  // from that message.
  TCell Cells[4];  // indexed by TMessageKind
};

// clang-format off
constexpr TRow Rows[] = {
  // level element               submission request  poll         delete request   data request
  {1, "GovTalkMessage",         {Ns,                Ns,          Ns,              Ns}},
  {2, "EnvelopeVersion",        {F("1.0"),          F("1.0"),    F("1.0"),        F("1.0")}},
  {2, "Header",                 {F(""),             F(""),       F(""),           F("")}},
  {3, "MessageDetails",         {F(""),             F(""),       F(""),           F("")}},
  {4, "Class",                  {F("IR-SA-2001"),   F("IR-SA-2001"), F("IR-SA-2001"), F("IR-SA-2001")}},
  {4, "Qualifier",              {F("request"),      F("poll"),   F("request"),    F("request")}},
  {4, "Function",               {F("submit"),       F("submit"), F("delete"),     F("list")}},
  {4, "TransactionID",          {F(""),             No,          No,              No}},
  {4, "AuditID",                {F(""),             No,          No,              No}},
  {4, "CorrelationID",          {F(""),             Corr,        DelCorr,         F("")}},
  {4, "Transformation",         {F("XML"),          F("XML"),    F("XML"),        F("XML")}},
  {4, "GatewayTest",            {Test,              Test,        Test,            Test}},
  {3, "SenderDetails",          {F(""),             F(""),       F(""),           F("")}},
  {4, "IDAuthentication",       {F(""),             F(""),       F(""),           F("")}},
  {5, "SenderID",               {User,              User,        User,            User}},
  {5, "Authentication",         {F(""),             F(""),       F(""),           F("")}},
  {6, "Method",                 {F("clear"),        F("clear"),  F("clear"),      F("clear")}},
  {6, "Role",                   {F("principal"),    F("principal"), F("principal"), F("principal")}},
  {6, "Value",                  {Pass,              Pass,        Pass,            Pass}},
  {2, "GovTalkDetails",         {F(""),             F(""),       F(""),           F("")}},
  {3, "Keys",                   {F(""),             F(""),       F(""),           F("")}},
  {4, "Key",                    {Key,               KeySpaced,   KeySpaced,       KeySpaced}},
  {3, "TargetDetails",          {F(""),             No,          F(""),           No}},
  {4, "Organisation",           {F("IR"),           No,          F("IR"),         No}},
  {3, "ChannelRouting",         {F(""),             No,          F(""),           No}},
  {4, "Channel",                {F(""),             No,          F(""),           No}},
  {5, "Name",                   {Chan,              No,          Chan,            No}},
  {5, "Product",                {F("Fiscora 2001"), No,          F("Fiscora 2001"), No}},
  {5, "Version",                {F("7.0"),          No,          F("7.0"),        No}},
  {2, "Body",                   {F(""),             F(""),       F(""),           F("")}},
  {3, "StartDate",              {No,                No,          No,              F("01/01/1999")}},
  {3, "EndDate",                {No,                No,          No,              F("05/04/2002")}},
  {3, "StartTime",              {No,                No,          No,              F("00:00:00")}},
  {3, "EndTime",                {No,                No,          No,              F("23:59:59")}},
};
// clang-format on

bool Present(const TCell& cell, const TEnvelopeValues& v) {
  // Both reasons for leaving a row out are decided here, so ValueOf can answer "1" for the test
  // marker without looking at UseTestServer again.
  if (cell.Source == TSource::Absent) return false;
  return cell.Source != TSource::TestMarker || v.UseTestServer;
}

std::string ValueOf(const TCell& cell, const TEnvelopeValues& v) {
  switch (cell.Source) {
  case TSource::Fixed: return cell.Text;
  case TSource::CorrelationID: return v.CorrelationID;
  case TSource::DeleteCorrelationID: return v.DeleteCorrelationID;
  case TSource::UserID: return v.UserID;
  case TSource::Password: return v.Password;
  case TSource::Reference: return v.TaxReference;
  case TSource::Channel: return v.ChannelID;
  case TSource::TestMarker: return "1";
  case TSource::Absent:
  // These have no text of their own: an absent cell is not asked for its value, and the namespace
  // row carries its content as an attribute.
  case TSource::Namespace: break;
  }
  return "";
}

std::string AttributesOf(const TCell& cell, const TEnvelopeValues& v) {
  // The namespace is put between the quotes as it stands. ReadFilingSettings turns down a
  // configured one that holds a quote or a markup character, and a namespace from elsewhere would
  // need the same check.
  if (cell.Source == TSource::Namespace) return "xmlns=\"" + v.EnvelopeNamespace + "\"";
  if (cell.Source == TSource::Reference) return cell.Text;
  return "";
}

}  // namespace

// A reference entered as "12345/67890" becomes "1234567890".
std::string KeyReference(std::string_view officialUse) { return StripChars(officialUse, "/- "); }

TEnvelopeValues EnvelopeValuesFor(const TFilingSettings& settings, const TTaxDocument& document) {
  TEnvelopeValues v;
  v.TaxReference = KeyReference(document.PersonalDetails.OfficialUse);
  v.CorrelationID = document.CorrelationID;
  v.UseTestServer = settings.UseTestServer;
  v.ChannelID = settings.ChannelID;
  v.EnvelopeNamespace = settings.EnvelopeNamespace;
  return v;
}

std::unique_ptr<TXMLObject> BuildMessage(TMessageKind kind, const TEnvelopeValues& values) {
  auto root = NewMessageRoot();
  // The list is the path from the root to the element added last. Its pointers are used again
  // after further elements have been added, so adding a child must not move elements that already
  // exist.
  std::vector<TXMLObject*> parents{root.get()};  // parents[n] takes the rows of level n + 1
  int skipBelow = 0;                             // the level of an absent row, while inside it
  for (const TRow& row : Rows) {
    // Rows below an absent one are passed over until a row of the same or a higher level comes. In
    // a poll, TargetDetails at level 3 is absent, so Organisation at level 4 is skipped;
    // ChannelRouting at level 3 ends that skip and, being absent too, starts the next, which lasts
    // until Body at level 2.
    if (skipBelow && row.Level > skipBelow) continue;
    skipBelow = 0;
    const TCell& cell = row.Cells[int(kind)];
    if (!Present(cell, values)) {
      skipBelow = row.Level;
      continue;
    }
    // Cuts the path back to the new row's parent. For SenderDetails at level 3 the first three
    // entries stay, the root, GovTalkMessage and Header, so it goes under Header whatever
    // MessageDetails left behind. The new element is then pushed as the possible parent of level 4
    // rows.
    parents.resize(std::size_t(row.Level));
    parents.push_back(
        &parents.back()->AddElement(row.Name, ValueOf(cell, values), AttributesOf(cell, values)));
  }
  return root;
}
