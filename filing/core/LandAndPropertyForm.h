// The land and property pages of the SA100 return: "LandAndPropertyForm".
#pragma once

class TFiscora;
class TTaxDocument;
class TXMLObject;

// When the return has land and property income.
void AddLandAndPropertyForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine);
