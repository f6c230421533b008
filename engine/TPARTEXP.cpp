#include "TPARTEXP.h"
