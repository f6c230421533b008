// Lump sums and compensation payments from jobs, with their reliefs.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"

class TJob;

class Tlumpsum : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double TaxableFromBoxH(const TJob& job);
  double ExemptionEntered(const TJob& job);
  double OtherPayments(const TJob& job);
  // May be negative: only the job's lump-sum total is floored.
  double TaxableFromBoxQ(const TJob& job);
  double OtherPaymentsLessDisability(const TJob& job);
  double OtherPaymentsLessFullForeignService(const TJob& job);
  double Exemption(const TJob& job);
  double OtherPaymentsLessExemption(const TJob& job);
  double OtherPaymentsAfterExemption(const TJob& job);
  double OtherPaymentsLessPartialForeignService(const TJob& job);
  double TaxableFromBoxR(const TJob& job);
  double BoxRAndBoxH(const TJob& job);
  double LumpSumsBeforeFloor(const TJob& job);
  double TaxableLumpSums(const TJob& job);
  double ForeignServiceAndDisability(const TJob& job);
  // Box R of every job.
  double TotalFromBoxR();

private:
  struct TMemos {
    TMemo<double> TotalFromBoxR;
  } M;
};
