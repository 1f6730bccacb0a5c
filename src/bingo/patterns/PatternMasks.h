#pragma once

#include "bingo/patterns/Pattern.h"
#include "bingo/patterns/PatternVO.h"

/// Every mask that wins under one of the patterns, in their order.
inline List<Pattern::Mask> masksOf(const List<PatternVO>& patterns)
{
    List<Pattern::Mask> masks;
    for (const PatternVO& pattern : patterns)
        masks.append(Pattern::GetPatterns(pattern.patternName));
    return masks;
}
