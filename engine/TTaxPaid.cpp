#include "TTaxPaid.h"
