// The self-employment pages of the SA100 return: one "SelfEmploymentForm" per
// business.
#pragma once

class TFiscora;
class TFilingPrompts;
class TTaxDocument;
class TXMLObject;

// When the return has self-employment: every business of the list, each page
// written even when the user is told that its description is missing.
void AddSelfEmploymentForms(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine,
                            TFilingPrompts& prompts);
