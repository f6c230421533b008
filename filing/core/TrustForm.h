// The trusts page of the SA100 return: "TrustForm".
#pragma once

class TFiscora;
class TTaxDocument;
class TXMLObject;

// When the return has income from trusts, settlements or estates.
void AddTrustForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine);
