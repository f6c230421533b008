// The foreign pages of the SA100 return: "ForeignForm".
#pragma once

class TFiscora;
class TTaxDocument;
class TXMLObject;

// When the return has foreign pages.
void AddForeignForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine);
