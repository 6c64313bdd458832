/*
 * Holds an empty type and includes combat and render headers.
 */
#pragma once

#include "combat/Hit.h"
#include "engine/render/Draw.h"

struct Layout {};
