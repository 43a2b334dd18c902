// The right way: ui uses the core; the standard library is free.
#include <string>

#include "platform/core/engine.h"
