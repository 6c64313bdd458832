#pragma once

#include "engine/core/Base.h"
// core is below render: this closes a loop
#include "engine/render/Draw.h"
