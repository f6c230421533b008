// The share schemes page of the SA100 return: "SharesSchemesForm".
#pragma once

class TFiscora;
class TTaxDocument;
class TXMLObject;

void AddSharesSchemesForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine);
