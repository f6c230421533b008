#include "TLoans.h"
