#include "TFiscora.h"

#include "engine/Calculators.h"
#include "engine/DocumentContents.h"
#include "model/TTaxDocument.h"

#include <algorithm>
#include <utility>

std::unique_ptr<TFiscora> CalcEngine;

TFiscora::TFiscora() : Constants() {
  CreateCalculators();
}

TFiscora::TFiscora(const TIniFile& settings) : Constants(settings) {
  CreateCalculators();
}

TFiscora::~TFiscora() = default;

void TFiscora::CreateCalculators() {
#define FISCORA_CREATE(Name) Calculators.Name = std::make_unique<T##Name>(*this);
  FISCORA_CALCULATORS(FISCORA_CREATE)
#undef FISCORA_CREATE
}

void TFiscora::SetDocuments(TTaxDocument* document, TTaxDocument* spouse) noexcept {
  Doc = document;
  SpouseDoc = spouse;
#define FISCORA_SET_DOCUMENTS(Name) Calculators.Name->SetDocuments(document, spouse);
  FISCORA_CALCULATORS(FISCORA_SET_DOCUMENTS)
#undef FISCORA_SET_DOCUMENTS
  for (TTaxBase* calculator : Attached) calculator->SetDocuments(document, spouse);
}

void TFiscora::Reset() noexcept {
  RefreshedFor.reset();
  ForgetFigures();
}

// The inputs are written into buffers kept from one refresh to the next: a
// large return's contents in fresh memory at every look cost more than
// comparing them.
void TFiscora::Refresh() {
  TInputs& now = NextInputs;
  now.Document = Doc;
  now.Spouse = SpouseDoc;
  now.CarryBackSwitch = TST().CarryBackSwitch;
  WriteContents(Doc, now.Contents);
  WriteContents(SpouseDoc, now.SpouseContents);
  if (RefreshedFor == now) return;
  ForgetFigures();
  // Built from the inputs, not empty first: clang cannot default-construct a
  // class nested in the one being defined until that one is complete.
  if (RefreshedFor)
    std::swap(*RefreshedFor, now);
  else
    RefreshedFor.emplace(std::move(now));
}

void TFiscora::WriteContents(TTaxDocument* doc, std::string& out) {
  out.clear();
  if (doc) WriteDocumentContents(*doc, out);
}

void TFiscora::ForgetFigures() noexcept {
  Questions = {};
#define FISCORA_RESET(Name) Calculators.Name->Reset();
  FISCORA_MEMOISING_CALCULATORS(FISCORA_RESET)
#undef FISCORA_RESET
  for (TTaxBase* calculator : Attached) calculator->Reset();
}

const TTaxDocument& TFiscora::CurrentDocument() const {
  return Doc ? *Doc : NoDocument();
}

void TFiscora::Attach(TTaxBase& calculator) {
  Attached.push_back(&calculator);
}

void TFiscora::Detach(TTaxBase& calculator) {
  Attached.erase(std::remove(Attached.begin(), Attached.end(), &calculator), Attached.end());
}
