#include "TPARTTOTALS.h"
