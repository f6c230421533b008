// The capital gains page of the SA100 return: "CapitalGainsForm".
#pragma once

class TFiscora;
class TTaxDocument;
class TXMLObject;

// When there are allowable losses or the disposals are over the limits.
void AddCapitalGainsForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine);
