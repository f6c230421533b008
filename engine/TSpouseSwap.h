// Computes the spouse's figures for as long as it lives: the whole engine is
// pointed at the spouse's document, with the claimant's as the spouse's
// spouse, and reset. On every way out, a throw included, the claimant's
// documents come back and the engine is reset again, so no figure of the
// spouse can stand in for the claimant's.
#pragma once

class TFiscora;
class TTaxDocument;

class TSpouseSwap {
public:
  // Only for an engine with a spouse's document: std::logic_error otherwise.
  explicit TSpouseSwap(TFiscora& root);
  ~TSpouseSwap();
  TSpouseSwap(const TSpouseSwap&) = delete;
  TSpouseSwap& operator=(const TSpouseSwap&) = delete;

private:
  TFiscora& Root;
  TTaxDocument* Claimant;
  TTaxDocument* Spouse;
};
