// The partnership pages of the SA100 return: one "PartnershipForm" per
// partnership.
#pragma once

class TFiscora;
class TTaxDocument;
class TXMLObject;

// When the return has partnership income.
void AddPartnershipForms(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine);
