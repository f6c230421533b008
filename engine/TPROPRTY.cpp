#include "TPROPRTY.h"
