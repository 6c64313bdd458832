/*
 * Holds an empty type and includes the content layout header.
 */
#pragma once

#include "content/Layout.h"

struct Save {};
