/*
 * Tests for emptiness by comparing a sequence's two ends, so no size is needed; an optional
 * without a value counts as empty.
 */
#pragma once

#include <optional>
#include <ranges>

namespace ListExtensions {

template <std::ranges::range Sequence> bool IsNullOrEmpty(const Sequence& sequence)
{
    return std::ranges::begin(sequence) == std::ranges::end(sequence);
}

template <class Sequence> bool IsNullOrEmpty(const std::optional<Sequence>& sequence)
{
    return !sequence || IsNullOrEmpty(*sequence);
}

} // namespace ListExtensions
