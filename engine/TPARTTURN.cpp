#include "TPARTTURN.h"
