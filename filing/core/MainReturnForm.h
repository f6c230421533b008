// The main return page of the SA100 return: "MainReturnForm".
#pragma once

class TFiscora;
class TTaxDocument;
class TXMLObject;

void AddMainReturnForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine);
