// A return built from a small document with the real engine and the shipped
// constants, as the filing program builds it.
#pragma once

#include "FakePrompts.h"
#include "engine/TFiscora.h"
#include "filing/core/FilingSettings.h"
#include "filing/core/SA100.h"
#include "filing/core/TXMLObject.h"
#include "model/TTaxDocument.h"
#include "platform/core/TIniFile.h"
#include "SourcePaths.h"

#include <memory>

struct TReturnFixture {
  TTaxDocument Document;
  TFiscora Engine{TIniFile{SourcePath("data/FR2001.INI")}};
  TFakePrompts Prompts;

  // A fresh SA100 element below a "Body" root of its own.
  std::unique_ptr<TXMLObject> Build() {
    Engine.SetDocuments(&Document, nullptr);
    Engine.Reset();
    Engine.FindLargestTrade();
    auto body = std::make_unique<TXMLObject>("Body");
    AddSA100(*body, Document, Engine, {"U1", true, DefaultSchemaNamespace}, Prompts);
    return body;
  }
};

// The value of the first element so named below root; "<absent>" when none.
inline std::string ValueOf(const TXMLObject& root, const char* name) {
  const TXMLObject* e = root.FindByName(name);
  return e ? e->Value : "<absent>";
}
