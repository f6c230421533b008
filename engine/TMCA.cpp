#include "TMCA.h"
