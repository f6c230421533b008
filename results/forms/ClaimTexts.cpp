/*
 * Builds the short texts the claim forms share, returning an empty string when the job list is
 * empty or the date is the zero date.
 */
#include "ClaimTexts.h"

#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"

std::string NameAndAddress(const TPersonalDetails& details) {
  return NameText(details) + "\r\n" + details.Address.Text() + "\r\n" + details.Postcode;
}

std::string FirstJobReference(const TTaxDocument& doc) {
  const TJobList& jobs = doc.Income.Employment.JobList;
  return jobs.Count() > 0 ? jobs[0].PAYEReference : std::string();
}

std::string ShortDateText(TDate date) {
  return date == ZeroDate ? std::string() : DateToStr(date);
}
