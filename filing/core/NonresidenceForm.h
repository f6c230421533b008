// The non-residence page of the SA100 return: "NonresidenceForm".
#pragma once

class TFiscora;
class TTaxDocument;
class TXMLObject;

// When the taxpayer claims to be non-resident, not ordinarily resident or not
// domiciled.
void AddNonresidenceForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine);
