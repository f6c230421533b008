// A page test with the program's engine over the document, as the program
// has it before any page is made: the official-form screens read it as they
// are built.
#pragma once

#include "PageHostDouble.h"
#include "engine/TFiscora.h"
#include "platform/core/TIniFile.h"
#include "shell/EngineLink.h"

class EnginePageTest : public PageTest {
protected:
  EnginePageTest() {
    CreateCalcEngine(TIniFile{SourcePath("data/FR2001.INI")});
    AttachCalcEngine(&Doc, nullptr);
  }
  ~EnginePageTest() override {
    AttachCalcEngine(nullptr, nullptr);
    DestroyCalcEngine();
  }
};
