#include "EngineLink.h"

#include "engine/TFiscora.h"

void CreateCalcEngine(const TIniFile& settings) {
  CalcEngine = std::make_unique<TFiscora>(settings);
  CalcEngine->Reset();
}

void DestroyCalcEngine() {
  CalcEngine.reset();
}

void AttachCalcEngine(TTaxDocument* doc, TTaxDocument* spouse) {
  if (!CalcEngine) return;
  CalcEngine->SetDocuments(doc, spouse);
  CalcEngine->Refresh();
}

const TVaria& EngineConstants() {
  static const TVaria none;
  return CalcEngine ? CalcEngine->Varia() : none;
}
