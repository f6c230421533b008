#include "TPAY.h"
