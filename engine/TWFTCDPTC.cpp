#include "TWFTCDPTC.h"
