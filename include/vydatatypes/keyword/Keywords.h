#pragma once

// All keyword types. objects/keyword/KeywordTypes.cpp defines those that this file reaches.

#include "vydatatypes/keyword/AxesKeywords.h"
#include "vydatatypes/keyword/ChartKeywords.h"
#include "vydatatypes/keyword/ColorKeywords.h"
#include "vydatatypes/keyword/LayoutKeywords.h"
#include "vydatatypes/keyword/LegendKeywords.h"
#include "vydatatypes/keyword/LineKeywords.h"
#include "vydatatypes/keyword/ObjectKeywords.h"
#include "vydatatypes/keyword/RenderingKeywords.h"
#include "vydatatypes/keyword/TextKeywords.h"
#include "vydatatypes/keyword/UnitKeywords.h"
