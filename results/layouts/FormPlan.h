// Lays one source page out in reading order and draws its image: the title
// band, rows of labelled boxes, taller multi-line boxes, tick boxes with their
// caption beside, and tables as ruled grids under their headings. Nothing
// overlaps and everything lies on the page, or TInOutError names the source
// line where the page runs out.
#pragma once

#include "FormLayouts.h"
#include "FormSource.h"

#include <string>

inline constexpr int PageShortSide = 1600;
inline constexpr int PageLongSide = 2263;

// Fills the page's number, orientation and boxes (the image file name is the
// caller's) and returns its image as SVG.
std::string PlanPage(const TFormSource& form, const TSourcePage& source, TFormPage& page);
