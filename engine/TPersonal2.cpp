#include "TPersonal2.h"
