// The official forms a return needs ticked before the print selection opens.
#pragma once

#include "shell/PrintForms.h"

class TFiscora;
class TTaxDocument;

// Read after the engine was reset for the document, in print order, the
// individual return's correction for a partnership return last.
TPrintFlags PrintPresets(const TTaxDocument& doc, TFiscora& engine);
