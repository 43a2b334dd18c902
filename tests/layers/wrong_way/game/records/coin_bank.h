#pragma once
// The right way: a record uses the core.
#include "platform/core/engine.h"
