// Texts the claims beside the return (R40, 11CTC, SA303) share.
#pragma once

#include "platform/core/DateTime.h"

#include <string>

class TPersonalDetails;
class TTaxDocument;

// Title, first names and surname, CR LF, the address lines each ended by
// CR LF, CR LF once more and the postcode.
std::string NameAndAddress(const TPersonalDetails& details);

// The PAYE reference of the document's first employment; empty without one.
std::string FirstJobReference(const TTaxDocument& doc);

// A date in the short date format; blank for no date.
std::string ShortDateText(TDate date);
