#include "TPARTTAXED.h"
