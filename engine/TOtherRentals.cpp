#include "TOtherRentals.h"
