// The filing program's XML work against libxml2 doing the same work in the
// same run: building and writing a return-sized message (libxml2 builds the
// same tree and writes it indented), and parsing a list reply with thousands
// of status records. The counters "vs_libxml2" are the ratios that matter.
//
// A reply nested thousands of elements deep is parsed and written as its
// saved copy is; each side reports its time per element at each depth, so a
// cost that grows with the depth shows as a figure that grows with it.
//
// Times are the thread's CPU time, so a busy machine does not blur them.
#include "filing/core/FreeText.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/ValueFormats.h"
#include "platform/core/Cp1252.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>

namespace {

constexpr int Groups = 2000;         // page groups of the return, ten values each
constexpr int StatusRecords = 5000;  // records of the list reply
constexpr int InfoLines = 200;       // lines of additional information

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

template <class F> double CpuSecondsOf(F&& work) {
  const double start = ThreadSeconds();
  work();
  return ThreadSeconds() - start;
}

// The return's content, told once to either tree. A sink gives Child(parent,
// name, attributes) and Value(parent, name, value), values as Windows-1252.
template <class S> void DescribeReturn(S& sink, typename S::TNode root) {
  auto envelope = sink.Child(root, "GovTalkMessage", "urn:envelope");
  auto details = sink.Child(sink.Child(envelope, "Header", ""), "MessageDetails", "");
  sink.Value(details, "Class", "IR-SA-2001");
  sink.Value(details, "Qualifier", "request");
  auto sa100 = sink.Child(sink.Child(envelope, "Body", ""), "SA100", "urn:sa100");
  for (int i = 0; i < Groups; ++i) {
    auto group = sink.Child(sa100, "EmploymentForm", "");
    sink.Value(group, "NameOfEmployer", "Smith & O'Neil (Holdings) plc, branch " + std::to_string(i));
    sink.Value(group, "EmployersAddress", "Unit 4, 12/14 High St; \xA3 5 parking");
    sink.Value(group, "PayFromEmployment", AmountTextOrBlank(21345.67 + i));
    sink.Value(group, "TaxDeducted", AmountText(4120.5));
    sink.Value(group, "TipsEtc", AmountTextOrBlank(0));
    sink.Value(group, "DateStarted", XmlDateText("06/04/2000"));
    sink.Value(group, "Director", IntToYN(i % 2));
    sink.Value(group, "PAYEReference", StripChars("123/A.45-6 7", "/-. "));
    sink.Value(group, "NumberOfShares", WholeNumberText(1500));
    sink.Value(group, "ClosedCompany", BoolToYN(false));
  }
  TStringList info;
  for (int i = 0; i < InfoLines; ++i)
    info.Add("Additional information line " + std::to_string(i) +
             ": costs & fees (see note 3) at 50%;");
  sink.FreeText(sink.Child(sa100, "AdditionalInformationMainReturnOtherInfo", ""), info);
}

struct TOwnSink {
  using TNode = TXMLObject*;
  TNode Child(TNode parent, const char* name, const char* ns) {
    TXMLObject& child = *ns ? parent->AddElement(name, "", std::string("xmlns=\"") + ns + "\"")
                            : parent->AddChild(name);
    if (std::string_view(name) == "SA100") child.Escape = true;
    return &child;
  }
  void Value(TNode parent, const char* name, const std::string& value) {
    parent->AddValue(name, value);
  }
  void FreeText(TNode parent, const TStringList& text) { AddFreeTextLines(*parent, text); }
};

// libxml2 holds UTF-8 and escapes text content itself.
struct TLibXmlSink {
  using TNode = xmlNodePtr;
  static const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
  TNode Child(TNode parent, const char* name, const char* ns) {
    TNode child = xmlNewChild(parent, nullptr, X(name), nullptr);
    if (*ns) xmlNewProp(child, X("xmlns"), X(ns));
    return child;
  }
  void Value(TNode parent, const char* name, const std::string& value) {
    xmlNewTextChild(parent, nullptr, X(name), X(Cp1252ToUtf8(value).c_str()));
  }
  void FreeText(TNode parent, const TStringList& text) {
    const std::string joined = text.Text();
    std::string wrapped = WrapLines(joined, FreeTextWidth);
    for (std::size_t at = 0; at < wrapped.size();) {
      const std::size_t end = std::min(wrapped.find("\r\n", at), wrapped.size());
      Value(parent, "Line", wrapped.substr(at, end - at));
      at = end + 2;
    }
  }
};

std::string OwnReturnText() {
  auto root = NewMessageRoot();
  TOwnSink sink;
  DescribeReturn(sink, root.get());
  return root->AsText();
}

std::size_t LibXmlReturnSize() {
  xmlDocPtr doc = xmlNewDoc(TLibXmlSink::X("1.0"));
  TLibXmlSink sink;
  xmlNodePtr top = xmlNewNode(nullptr, TLibXmlSink::X("Return"));
  xmlDocSetRootElement(doc, top);
  DescribeReturn(sink, top);
  // The return's own element is the document's root, as in the message.
  xmlNodePtr message = top->children;
  xmlUnlinkNode(message);
  xmlDocSetRootElement(doc, message);
  xmlFreeNode(top);
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(doc, &text, &size, "UTF-8", 1);
  xmlFree(text);
  xmlFreeDoc(doc);
  return std::size_t(size);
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

void LibXmlParse(const std::string& bytes) {
  // Without XML_PARSE_HUGE libxml2 stops at a depth of 256.
  xmlDocPtr doc = xmlReadMemory(bytes.data(), int(bytes.size()), "bench.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_HUGE);
  benchmark::DoNotOptimize(doc);
  xmlFreeDoc(doc);
}

// Runs each iteration's baseline and work side by side; returns their CPU
// seconds in total.
template <class B, class W>
std::pair<double, double> Compare(benchmark::State& state, B&& baseline, W&& work) {
  double workSeconds = 0, baselineSeconds = 0;
  for (auto _ : state) {
    baselineSeconds += CpuSecondsOf(baseline);
    workSeconds += CpuSecondsOf(work);
  }
  state.counters["vs_libxml2"] = workSeconds / baselineSeconds;
  return {workSeconds, baselineSeconds};
}

void BuildAndWriteReturn(benchmark::State& state) {
  const std::string written = OwnReturnText();
  Compare(state, [] { benchmark::DoNotOptimize(LibXmlReturnSize()); },
          [] { benchmark::DoNotOptimize(OwnReturnText().size()); });
  state.SetBytesProcessed(std::int64_t(state.iterations() * written.size()));
}

void ParseListReply(benchmark::State& state) {
  const std::string reply = ListReply();
  Compare(state, [&] { LibXmlParse(reply); }, [&] {
    TXMLObject root("DataResponse");
    root.LoadFromString(reply);
    benchmark::DoNotOptimize(root.FindByName("StatusReport"));
  });
  state.SetBytesProcessed(std::int64_t(state.iterations() * reply.size()));
}

// Parsed and written out as the saved copy is; libxml2 parses and writes too.
void ParseAndCopyDeepReply(benchmark::State& state) {
  const int depth = int(state.range(0));
  const std::string reply = DeepReply(depth);
  const auto [own, libxml2] = Compare(
      state,
      [&] {
        xmlDocPtr doc = xmlReadMemory(reply.data(), int(reply.size()), "bench.xml", nullptr,
                                      XML_PARSE_NONET | XML_PARSE_HUGE);
        xmlChar* text = nullptr;
        int size = 0;
        xmlDocDumpFormatMemoryEnc(doc, &text, &size, "UTF-8", 1);
        benchmark::DoNotOptimize(size);
        xmlFree(text);
        xmlFreeDoc(doc);
      },
      [&] {
        TXMLObject root("DataResponse");
        root.LoadFromString(reply);
        benchmark::DoNotOptimize(root.AsText().size());
      });
  const double elements = double(state.iterations()) * depth;
  state.counters["ns_per_element"] = own * 1e9 / elements;
  state.counters["libxml2_ns_per_element"] = libxml2 * 1e9 / elements;
}

}  // namespace

BENCHMARK(BuildAndWriteReturn)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseListReply)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseAndCopyDeepReply)->Arg(5000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
