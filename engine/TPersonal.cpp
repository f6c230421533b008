#include "TPersonal.h"
