/*
 * Includes Hit.h, which includes this one, so the two form a loop.
 */
#pragma once

#include "combat/Hit.h"

struct Round {};
