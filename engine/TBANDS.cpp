#include "TBANDS.h"
