// The filing program's XML work, each against libxml2 parsing the same bytes
// in the same run: building and writing a return-sized message, parsing a
// list reply with thousands of status records, and parsing a reply nested
// thousands of elements deep. The counters "vs_libxml2" are the ratios that
// matter; the deep one must stay flat as the depth grows.
#include "filing/core/FreeText.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/ValueFormats.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <chrono>

namespace {

constexpr int Groups = 2000;         // page groups of the return, ten values each
constexpr int StatusRecords = 5000;  // records of the list reply

std::unique_ptr<TXMLObject> BuildReturn() {
  auto root = NewMessageRoot();
  TXMLObject& envelope = root->AddElement("GovTalkMessage", "", "xmlns=\"urn:envelope\"");
  TXMLObject& details = envelope.AddChild("Header").AddChild("MessageDetails");
  details.AddValue("Class", "IR-SA-2001");
  details.AddValue("Qualifier", "request");
  TXMLObject& sa100 = envelope.AddChild("Body").AddElement("SA100", "", "xmlns=\"urn:sa100\"");
  sa100.Escape = true;
  for (int i = 0; i < Groups; ++i) {
    TXMLObject& group = sa100.AddChild("EmploymentForm");
    group.AddValue("NameOfEmployer", "Smith & O'Neil (Holdings) plc, branch " + std::to_string(i));
    group.AddValue("EmployersAddress", "Unit 4, 12/14 High St; \xA3 5 parking");
    group.AddValue("PayFromEmployment", AmountTextOrBlank(21345.67 + i));
    group.AddValue("TaxDeducted", AmountText(4120.5));
    group.AddValue("TipsEtc", AmountTextOrBlank(0));
    group.AddValue("DateStarted", XmlDateText("06/04/2000"));
    group.AddValue("Director", IntToYN(i % 2));
    group.AddValue("PAYEReference", StripChars("123/A.45-6 7", "/-. "));
    group.AddValue("NumberOfShares", WholeNumberText(1500));
    group.AddValue("ClosedCompany", BoolToYN(false));
  }
  TStringList info;
  for (int i = 0; i < 200; ++i)
    info.Add("Additional information line " + std::to_string(i) +
             ": costs & fees (see note 3) at 50%;");
  AddFreeTextLines(sa100.AddChild("AdditionalInformationMainReturnOtherInfo"), info);
  return root;
}

std::string ListReply() {
  std::string text = "<?xml version=\"1.0\"?>\r\n<GovTalkMessage xmlns=\"urn:envelope\">\r\n"
                     "<Header><MessageDetails><Qualifier>response</Qualifier>"
                     "<Function>list</Function></MessageDetails></Header>\r\n"
                     "<Body>\r\n<StatusReport>\r\n";
  for (int i = 0; i < StatusRecords; ++i)
    text += "  <StatusRecord>\r\n    <TimeStamp>2001-05-14T10:23:45</TimeStamp>\r\n"
            "    <CorrelationID>B07A8F2D11C94E5A9C3E6F0D2A4B" +
            std::to_string(10000 + i) +
            "</CorrelationID>\r\n    <Status>SUBMISSION_RESPONSE</Status>\r\n  </StatusRecord>\r\n";
  return text + "</StatusReport>\r\n</Body>\r\n</GovTalkMessage>\r\n";
}

// Elements nested depth deep, each with its own name, a value at the bottom.
std::string DeepReply(int depth) {
  std::string text = "<?xml version=\"1.0\"?>\r\n";
  for (int i = 0; i < depth; ++i) text += "<Element" + std::to_string(i) + ">";
  text += "x";
  for (int i = depth - 1; i >= 0; --i) text += "</Element" + std::to_string(i) + ">";
  return text;
}

double LibXmlSeconds(const std::string& bytes) {
  const auto start = std::chrono::steady_clock::now();
  // Without XML_PARSE_HUGE libxml2 stops at a depth of 256.
  xmlDocPtr doc = xmlReadMemory(bytes.data(), int(bytes.size()), "bench.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_HUGE);
  benchmark::DoNotOptimize(doc);
  xmlFreeDoc(doc);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times each iteration and its baseline side by side, and reports the ratio.
template <class F> void Compare(benchmark::State& state, const std::string& bytes, F&& work) {
  double workSeconds = 0, baselineSeconds = 0;
  for (auto _ : state) {
    baselineSeconds += LibXmlSeconds(bytes);
    const auto start = std::chrono::steady_clock::now();
    work();
    workSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["vs_libxml2"] = workSeconds / baselineSeconds;
  state.SetBytesProcessed(std::int64_t(state.iterations() * bytes.size()));
}

void BuildAndWriteReturn(benchmark::State& state) {
  const std::string written = BuildReturn()->AsText();
  Compare(state, written, [] { benchmark::DoNotOptimize(BuildReturn()->AsText().size()); });
}

void ParseListReply(benchmark::State& state) {
  const std::string reply = ListReply();
  Compare(state, reply, [&] {
    TXMLObject root("DataResponse");
    root.LoadFromString(reply);
    benchmark::DoNotOptimize(root.FindByName("StatusReport"));
  });
}

void ParseDeepReply(benchmark::State& state) {
  const std::string reply = DeepReply(int(state.range(0)));
  Compare(state, reply, [&] {
    TXMLObject root("DataResponse");
    root.LoadFromString(reply);
    benchmark::DoNotOptimize(root.FindByName("Element0"));
  });
}

}  // namespace

BENCHMARK(BuildAndWriteReturn)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseListReply)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseDeepReply)->Arg(5000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
