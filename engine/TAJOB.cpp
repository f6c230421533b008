#include "TAJOB.h"
