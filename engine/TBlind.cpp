#include "TBlind.h"
