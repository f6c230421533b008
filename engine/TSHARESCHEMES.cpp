#include "TSHARESCHEMES.h"
