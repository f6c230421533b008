#include "TPARTINT.h"
