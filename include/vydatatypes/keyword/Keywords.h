#pragma once

// All keyword types. objects/keyword/KeywordTypes.cpp defines those that this file reaches.

#include "vydatatypes/keyword/LineKeywords.h"
