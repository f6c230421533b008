#include "TCAPITAL.h"
