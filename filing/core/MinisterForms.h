// The ministers of religion page of the SA100 return: "MinisterForm".
#pragma once

class TFiscora;
class TTaxDocument;
class TXMLObject;

// When the minister's record names an appointment or a church; then the
// whole page is written, every empty amount as an empty element.
void AddMinisterForms(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine);
