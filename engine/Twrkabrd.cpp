#include "Twrkabrd.h"
