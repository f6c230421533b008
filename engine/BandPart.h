// One slice of taxable income laid into what the slices before it left of the
// starting band and the basic band. The income tax bands and the foreign tax
// credit relief's recomputation both stack their slices this way.
#pragma once

#include "model/Utils.h"

struct TBandPart {
  double AtStartingRate, AboveStartingBand, AtBasicRate, InBands, AboveBands;
  double StartingBandLeft, BasicBandLeft;  // for the next slice
};

// Whether the part above the bands is floored at 0. A negative slice goes
// into the starting band as a negative amount either way.
enum class TAbove { Floored, AsComputed };

inline TBandPart LayIntoBands(double slice, double startingBandLeft, double basicBandLeft,
                              TAbove above = TAbove::Floored) {
  TBandPart p;
  p.AtStartingRate = MinDouble(startingBandLeft, slice);
  p.AboveStartingBand = MaxDouble(0, slice - p.AtStartingRate);
  p.AtBasicRate = MinDouble(basicBandLeft, p.AboveStartingBand);
  p.InBands = p.AtStartingRate + p.AtBasicRate;
  p.AboveBands = slice - p.InBands;
  if (above == TAbove::Floored) p.AboveBands = MaxDouble(0, p.AboveBands);
  p.StartingBandLeft = MaxDouble(0, startingBandLeft - p.AtStartingRate);
  p.BasicBandLeft = MaxDouble(0, basicBandLeft - p.AtBasicRate);
  return p;
}
