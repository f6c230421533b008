#include "TreeDump.h"
#include "filing/core/TReplyBuffer.h"
#include "filing/core/TXMLObject.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/TInOutError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <utility>

namespace {

const std::string Declaration = "<?xml version=\"1.0\"?>\r\n";

// The submission's skeleton: an envelope whose values are written as typed,
// and an SA100 body that escapes its values.
struct TMessage {
  std::unique_ptr<TXMLObject> Root = NewMessageRoot();
  TXMLObject& Envelope = Root->AddElement("GovTalkMessage", "", "xmlns=\"urn:envelope\"");
  TXMLObject& Body = Envelope.AddChild("Body");
  TXMLObject& SA100 = Body.AddElement("SA100", "", "xmlns=\"urn:sa100\"");
  TMessage() { SA100.Escape = true; }
};

}  // namespace

TEST(XMLObject, ARootWithOneChildWritesTwoLines) {
  auto root = NewMessageRoot();
  root->AddValue("A", "x");
  EXPECT_EQ(root->AsText(), Declaration + "\t<A>x</A>\r\n");
}

TEST(XMLObject, TheMessageLayout) {
  auto root = NewMessageRoot();
  TXMLObject& envelope = root->AddElement("GovTalkMessage", "", "xmlns=\"urn:envelope\"");
  TXMLObject& details = envelope.AddChild("Header").AddChild("MessageDetails");
  details.AddValue("Class", "IR-SA-2001");
  details.AddValue("TransactionID", "");
  envelope.AddChild("GovTalkDetails").AddChild("Keys").AddElement("Key", "123", "Type=\"UTR\"");
  TXMLObject& sa100 = envelope.AddChild("Body").AddElement("SA100", "", "xmlns=\"urn:sa100\"");
  sa100.AddValue("ReturnType", "SA-H");
  EXPECT_EQ(root->AsText(), Declaration + "\t<GovTalkMessage xmlns=\"urn:envelope\">\r\n"
                                          "\t\t<Header>\r\n"
                                          "\t\t\t<MessageDetails>\r\n"
                                          "\t\t\t\t<Class>IR-SA-2001</Class>\r\n"
                                          "\t\t\t\t<TransactionID></TransactionID>\r\n"
                                          "\t\t\t</MessageDetails>\r\n"
                                          "\t\t</Header>\r\n"
                                          "\t\t<GovTalkDetails>\r\n"
                                          "\t\t\t<Keys>\r\n"
                                          "\t\t\t\t<Key Type=\"UTR\">123</Key>\r\n"
                                          "\t\t\t</Keys>\r\n"
                                          "\t\t</GovTalkDetails>\r\n"
                                          "\t\t<Body>\r\n"
                                          "\t\t\t<SA100 xmlns=\"urn:sa100\">\r\n"
                                          "\t\t\t\t<ReturnType>SA-H</ReturnType>\r\n"
                                          "\t\t\t</SA100>\r\n"
                                          "\t\t</Body>\r\n"
                                          "\t</GovTalkMessage>\r\n");
  // A subtree writes at its own depth, with its end tag.
  EXPECT_EQ(sa100.AsText(), "\t\t\t<SA100 xmlns=\"urn:sa100\">\r\n"
                            "\t\t\t\t<ReturnType>SA-H</ReturnType>\r\n"
                            "\t\t\t</SA100>\r\n");
}

TEST(XMLObject, WhatEachKindOfElementWrites) {
  struct Case {
    const char* Name;
    const char* Attributes;
    const char* Value;
    const char* Written;
  };
  const Case cases[] = {
      {"A", "", "", "\t<A></A>\r\n"},
      {"A", "", " ", "\t<A> </A>\r\n"},
      {"A", "b=\"x&y\"", "1", "\t<A b=\"x&y\">1</A>\r\n"},  // attribute text is never escaped
      {"?pi", "data?", "ignored", "\t<?pi data?>\r\n"},
      {"!DOCTYPE", "x", "ignored", "\t<!DOCTYPE x>\r\n"},
      {"!--", "", " a b ", "\t<!-- a b -->\r\n"},
      {"![CDATA[a", "", "a <b>", "\t<![CDATA[a <b>]]>\r\n"},
      {"", "", "lost", ""},
  };
  for (const auto& c : cases) {
    auto root = NewMessageRoot();
    root->AddElement(c.Name, c.Value, c.Attributes);
    EXPECT_EQ(root->AsText(), Declaration + c.Written) << c.Name;
  }

  auto root = NewMessageRoot();
  root->AddValue("Parent", "never written").AddValue("Child", "1");
  EXPECT_EQ(root->AsText(), Declaration + "\t<Parent>\r\n\t\t<Child>1</Child>\r\n\t</Parent>\r\n");
}

TEST(XMLObject, OnlyTheBodyUsesTheReturnsEscaping) {
  TMessage m;
  TXMLObject& sender = m.Envelope.AddValue("SenderID", "O'Neil & Co <1>");
  TXMLObject& name = m.SA100.AddChild("TaxPayer").AddValue("FullName", "O'Neil & Co <1>");
  EXPECT_FALSE(sender.Escape);
  EXPECT_TRUE(name.Escape);  // inherited through TaxPayer
  const std::string text = m.Root->AsText();
  EXPECT_NE(text.find("<SenderID>O'Neil &amp; Co &lt;1&gt;</SenderID>"), std::string::npos);
  EXPECT_NE(text.find("<FullName>O&apos;Neil &amp; Co xx601xx62</FullName>"), std::string::npos);
}

TEST(XMLObject, NoTypedValueChangesTheShapeOfAMessage) {
  const std::string typed = "x</Value><Injected>1</Injected><Value>";
  TMessage m;
  m.Envelope.AddValue("Value", typed);
  m.SA100.AddValue("FullName", typed);
  TXMLObject back("reply");
  back.LoadFromString(m.Root->AsText());
  EXPECT_EQ(back.FindByName("Injected"), nullptr);
  EXPECT_EQ(back.FindByName("Value")->Value,
            "x&lt;/Value&gt;&lt;Injected&gt;1&lt;/Injected&gt;&lt;Value&gt;");
}

TEST(XMLObject, TheMessageTextIsUtf8) {
  TMessage m;
  m.Envelope.AddValue("Value", "\xA3 5 \x80");
  m.SA100.AddValue("Amount", "\xA3 5 \x80");
  const std::string text = m.Root->AsText();
  EXPECT_NE(text.find("<Value>\xC2\xA3 5 \xE2\x82\xAC</Value>"), std::string::npos);
  EXPECT_NE(text.find("<Amount>xx163 5 \xE2\x82\xAC</Amount>"), std::string::npos);

  struct Case {
    std::string Bytes, Value;
  };
  const Case replies[] = {
      {"<A>\xC2\xA3 5 \xE2\x82\xAC</A>", "\xA3 5 \x80"},
      {"\xEF\xBB\xBF<A>\xC2\xA3</A>", "\xA3"},  // a byte-order mark is dropped
      {"<A>\xA3 5 \x80</A>", "\xA3 5 \x80"},    // not UTF-8: taken as the code page
      {"<A>\xC4\x80</A>", "?"},                 // not in the code page
  };
  for (const auto& c : replies) {
    TXMLObject root("reply");
    root.LoadFromString(c.Bytes);
    EXPECT_EQ(root.Children[0].Value, c.Value) << c.Bytes;
  }
}

TEST(XMLObject, WriteToAndFiles) {
  TMessage m;
  m.SA100.AddValue("UTR", "1234567890");
  std::ostringstream out;
  m.Root->WriteTo(out);
  EXPECT_EQ(out.str(), m.Root->AsText());

  std::ostringstream failed;
  failed.setstate(std::ios::badbit);
  EXPECT_THROW(m.Root->WriteTo(failed), TInOutError);

  const auto folder = std::filesystem::path(testing::TempDir()) / "xmlobject-files";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "DocSubmissionRequest.xml").string();
  WriteFileAtomically(path, "an older copy, much longer than the new one will be ...........");
  m.Root->SaveToFile(path);
  EXPECT_EQ(ReadFileBytes(path), m.Root->AsText());

  TXMLObject loaded("xmlfile");
  loaded.LoadFromFile(path);
  EXPECT_EQ(Dump(loaded), Dump(*m.Root));

  EXPECT_THROW(loaded.LoadFromFile((folder / "missing.xml").string()), TInOutError);
  EXPECT_THROW(m.Root->SaveToFile((folder / "no-such-folder" / "x.xml").string()), TInOutError);
  std::filesystem::remove_all(folder);
}

// A file chosen to be read is held to a reply's depth, as it may come from
// anywhere; one a level deeper is refused with nothing kept.
TEST(XMLObject, AFileIsReadOnlyAsDeepAsAReply) {
  const auto folder = std::filesystem::path(testing::TempDir()) / "xmlobject-deep";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "reply.xml").string();
  const auto nest = [](int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {  // each named apart
      open += "<N" + std::to_string(i) + ">";
      close = "</N" + std::to_string(i) + ">" + close;
    }
    return open + "x" + close;
  };
  TXMLObject file("xmlfile");
  WriteFileAtomically(path, nest(MaxReplyDepth));
  file.LoadFromFile(path);
  EXPECT_EQ(file.Children.Count(), 1);

  WriteFileAtomically(path, nest(MaxReplyDepth + 1));
  try {
    file.LoadFromFile(path);
    ADD_FAILURE() << "read";
  } catch (const TInOutError& e) {
    EXPECT_EQ(e.FileName, path);
    EXPECT_EQ(e.What, "its elements are nested more than 256 levels deep, so it was not read");
  }
  EXPECT_EQ(file.Children.Count(), 0);
  std::filesystem::remove_all(folder);
}

TEST(XMLObject, FindByNameDepthAndChildren) {
  TXMLObject root("Root");
  TXMLObject& first = root.AddChild("A");
  TXMLObject& deep = first.AddChild("B").AddValue("Qualifier", "deep");
  TXMLObject& later = root.AddValue("qualifier", "later");
  EXPECT_EQ(root.FindByName("QUALIFIER"), &deep);    // document order, not breadth first
  EXPECT_EQ(later.FindByName("Qualifier"), &later);  // the element itself counts
  EXPECT_EQ(root.FindByName("root"), &root);
  EXPECT_EQ(root.FindByName("Missing"), nullptr);
  EXPECT_EQ(std::as_const(root).FindByName("b"), &first.Children[0]);

  EXPECT_EQ(root.Depth(), 0);
  EXPECT_EQ(deep.Depth(), 3);
  EXPECT_EQ(deep.Parent, &first.Children[0]);
  EXPECT_TRUE(first.HasChildren());
  EXPECT_FALSE(deep.HasChildren());

  root.ClearChildren();
  EXPECT_FALSE(root.HasChildren());
  root.AddChild("C");
  EXPECT_EQ(root.Children.Count(), 1);
}

TEST(XMLObject, AVeryDeepTreeIsSearchedAndFreedWithoutRecursion) {
  auto root = std::make_unique<TXMLObject>("Root");
  TXMLObject* e = root.get();
  for (int i = 0; i < 200000; ++i) e = &e->AddChild(i % 2 ? "A" : "B");
  EXPECT_EQ(e->Depth(), 200000);
  EXPECT_EQ(root->FindByName("Missing"), nullptr);
  root.reset();
}

TEST(XMLObject, Attributes) {
  struct Case {
    const char* Text;
    int Result;
    TStringList Entries;
  };
  const Case cases[] = {
      {"version=\"1.0\"?", 0, {"version=1.0"}},
      {"PollInterval=\"10\"", 0, {"PollInterval=10"}},
      {"Type = \"UTR\"", 0, {"Type=UTR"}},
      {"a=b", 0, {"a=b"}},  // a one-character value at the very end
      {"a='x y' b=\"\"", 0, {"a=x y", "b="}},
      {"\r\n a =\x01\"v\"", 0, {"a=v"}},
      {"a\tb=1", 0, {"a\tb=1"}},  // only a blank or "=" ends a name
      {"a=\"open", 0, {"a=open"}},
      {"a=", 0, {}},
      {"", 0, {}},
      {"a=1 =", 1, {"a=1"}},
      {"= a", 1, {}},
      {"a==1", 1, {}},
      {"a b=1", 2, {}},
      {"a=1 b c=2", 2, {"a=1"}},
  };
  for (const auto& c : cases) {
    TXMLObject e("E", c.Text);
    EXPECT_EQ(e.AttributeList, c.Entries) << c.Text;  // parsed on construction
    EXPECT_EQ(e.ParseAttributes(), c.Result) << c.Text;
    EXPECT_EQ(e.AttributeList, c.Entries) << c.Text;
  }

  TXMLObject root("Root");
  TXMLObject& endPoint =
      root.AddElement("ResponseEndPoint", "https://x/poll", "PollInterval=\"10\"");
  EXPECT_EQ(endPoint.GetAttribute("pollinterval"), "10");
  EXPECT_EQ(endPoint.GetAttribute("Missing"), "");
}
