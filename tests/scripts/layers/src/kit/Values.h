/*
 * Holds an empty type and depends on the core base header.
 */
#pragma once

#include "engine/core/Base.h"

struct Values {};
