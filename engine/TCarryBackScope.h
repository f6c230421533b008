// Sets the carry-back switch and resets the engine for as long as it lives,
// so the pension relief cells count (or leave out) the payments brought back
// from the next year. On every way out, a throw included, the switch goes back
// to what it was and the engine is reset again.
#pragma once

class TFiscora;

class TCarryBackScope {
public:
  TCarryBackScope(TFiscora& root, double carryBackSwitch);
  ~TCarryBackScope();
  TCarryBackScope(const TCarryBackScope&) = delete;
  TCarryBackScope& operator=(const TCarryBackScope&) = delete;

private:
  TFiscora& Root;
  double Saved;
};
