#include "TPARTCAPT.h"
