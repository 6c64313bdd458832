/*
 * Holds an empty type and includes the kit values header.
 */
#pragma once

#include "kit/Values.h"

struct Stray {};
