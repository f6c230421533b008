#include "SA100.h"

#include "engine/TFiscora.h"
#include "filing/core/CapitalGainsForm.h"
#include "filing/core/EmploymentForms.h"
#include "filing/core/ForeignForm.h"
#include "filing/core/LandAndPropertyForm.h"
#include "filing/core/MainReturnForm.h"
#include "filing/core/MinisterForms.h"
#include "filing/core/NonresidenceForm.h"
#include "filing/core/PartnershipForms.h"
#include "filing/core/PersonalText.h"
#include "filing/core/SelfEmploymentForms.h"
#include "filing/core/SharesSchemesForm.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/TrustForm.h"
#include "filing/core/ValueFormats.h"
#include "model/TTaxDocument.h"

#include <array>

namespace {

// TPersonalDetails.MaritalStatusEnd as the return writes it.
constexpr std::array<const char*, 5> MaritalStatusLetters{"S", "M", "SE", "D", "W"};

std::string MaritalStatusText(int status) {
  if (status < 0 || status >= int(MaritalStatusLetters.size())) return "";
  return MaritalStatusLetters[std::size_t(status)];
}

std::string FirstEmployerReference(const TTaxDocument& document) {
  const TJobList& jobs = document.Income.Employment.JobList;
  if (jobs.Count() == 0) return "";
  return StripChars(jobs[0].PAYEReference, "/-. ");
}

void AddTaxPayer(TXMLObject& sa100, const TTaxDocument& document) {
  const TPersonalDetails& p = document.PersonalDetails;
  TXMLObject& payer = sa100.AddChild("TaxPayer");
  payer.AddValue("EmployerReference", FirstEmployerReference(document));
  payer.AddValue("FullName", ReturnFullName(p));
  payer.AddValue("YourTelephoneNumber", StripChars(p.Telephone, TelephoneChars));
  payer.AddValue("YourAgentsTelephoneNo", StripChars(p.AgentPhone, "/-"));
  payer.AddValue("SayIfYouAreSingleMarriedWidowedDivorcedOrSeparated",
                 MaritalStatusText(p.MaritalStatusEnd));
  const std::string birth = XmlDateText(p.DateOfBirth);
  if (!birth.empty()) payer.AddValue("DateOfBirth", birth);
  AddForeNames(payer, p);
  payer.AddValue("UTR", StripChars(p.OfficialUse, ReferenceChars));
  payer.AddValue("NINO", StripChars(p.NINumber, ReferenceChars));
  TXMLObject& address = payer.AddChild("TaxPayerAddress");
  AddAddressLines(address, p.Address);
  address.AddValue("Postcode", p.Postcode);
}

void AddHeader(TXMLObject& sa100, const TTaxDocument& document, const TFiscora& engine,
               const TReturnLogin& login) {
  const TPersonalDetails& p = document.PersonalDetails;
  sa100.AddValue("ReturnType", "SA-H");
  sa100.AddValue("TestFlag", login.TestOnly ? "1" : "0");
  sa100.AddValue("SupplierInformation", "");
  sa100.AddValue("UserID", login.UserID);
  sa100.AddValue("TaxReference", StripChars(p.OfficialUse, ReferenceChars));
  sa100.AddValue("TaxYearEnd", std::to_string(engine.Varia().E6));
  sa100.AddValue("ContactName", "");
  sa100.AddValue("ContactNumber", "");
  AddTaxPayer(sa100, document);
  TXMLObject& office = sa100.AddChild("TaxOfficeAddress");
  AddAddressLines(office, p.TaxOfficeAddress);
  office.AddValue("Postcode", "");
}

}  // namespace

TXMLObject& AddSA100(TXMLObject& body, const TTaxDocument& document, TFiscora& engine,
                     const TReturnLogin& login, TFilingPrompts& prompts) {
  TXMLObject& sa100 = body.AddElement("SA100", "", "xmlns=\"" + login.SchemaNamespace + "\"");
  // Set before any child is added: children copy it when they are made.
  sa100.Escape = true;
  AddHeader(sa100, document, engine, login);
  AddMainReturnForm(sa100, document, engine);
  AddEmploymentForms(sa100, document, engine);
  AddSharesSchemesForm(sa100, document, engine);
  AddSelfEmploymentForms(sa100, document, engine, prompts);
  AddPartnershipForms(sa100, document, engine);
  AddLandAndPropertyForm(sa100, document, engine);
  AddForeignForm(sa100, document, engine);
  AddTrustForm(sa100, document, engine);
  AddCapitalGainsForm(sa100, document, engine);
  AddNonresidenceForm(sa100, document, engine);
  AddMinisterForms(sa100, document, engine);
  return sa100;
}
