// Wrong way, through a relative path: the store sits below the core.
#include "../core/engine.h"
