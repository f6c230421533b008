// The employment pages of the SA100 return: one "EmploymentForm" per job.
#pragma once

class TFiscora;
class TTaxDocument;
class TXMLObject;

// Every job of the list, in order, when some job names its employer.
void AddEmploymentForms(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine);
