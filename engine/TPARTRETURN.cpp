#include "TPARTRETURN.h"
