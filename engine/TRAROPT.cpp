#include "TRAROPT.h"
