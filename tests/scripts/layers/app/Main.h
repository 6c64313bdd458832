/*
 * Holds an empty type and includes the content and kit headers.
 */
#pragma once

#include "content/Layout.h"
#include "kit/Values.h"

struct Main {};
