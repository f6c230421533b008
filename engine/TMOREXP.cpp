#include "TMOREXP.h"
