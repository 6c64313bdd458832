#pragma once

#include "kit/Values.h"
#include "match/Round.h"

struct Hit {};
