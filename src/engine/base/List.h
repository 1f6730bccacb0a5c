/*
 * Puts `int` positions and a bounds check on top of `std::vector`. Indexing, the ends and the
 * edits by position share one check, so a bad position throws instead of being undefined
 * behaviour. Iterators and the other inherited members keep the vector's own rules.
 */
#pragma once

#include <algorithm>
#include <vector>

[[noreturn]] void throwBadIndex(long long index, int count);

/// The game's sequence: a vector with `int` indices that throws on a bad one.
template <class T> class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List(Base items) : Base(std::move(items)) {}

    int count() const { return static_cast<int>(Base::size()); }
    // Takes `long long` so that a negative or very large index is compared as it is, before any
    // narrowing.
    bool hasIndex(long long index) const { return index >= 0 && index < count(); }

    decltype(auto) operator[](long long index) { return Base::operator[](checked(index)); }
    decltype(auto) operator[](long long index) const { return Base::operator[](checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    // On an empty list this asks for index -1, which throws.
    decltype(auto) back() { return (*this)[count() - 1]; }
    decltype(auto) back() const { return (*this)[count() - 1]; }

    /// The position of the first element equal to `item`, or -1.
    template <class U> int indexOf(const U& item) const
    {
        const auto found = std::find(Base::begin(), Base::end(), item);
        return found == Base::end() ? -1 : static_cast<int>(found - Base::begin());
    }
    template <class U> bool contains(const U& item) const { return indexOf(item) >= 0; }

    /// The first element that `matches`, or an empty `T`: meant for lists of pointers.
    template <class Predicate> T firstWhere(Predicate matches) const
    {
        const auto found = std::find_if(Base::begin(), Base::end(), matches);
        // For a list of pointers, `T()` is null.
        return found == Base::end() ? T() : *found;
    }

    void append(const Base& items) { Base::insert(Base::end(), items.begin(), items.end()); }
    void insertAt(int index, T item)
    {
        // `count()` itself is allowed and appends: with 3 items, 3 adds at the end and 4 throws.
        Base::insert(index == count() ? Base::end() : Base::begin() + checked(index), std::move(item));
    }
    T takeAt(int index)
    {
        // The checked access comes first, so a bad index throws with the list unchanged.
        T item = std::move((*this)[index]);
        removeAt(index);
        return item;
    }
    void removeAt(int index) { Base::erase(Base::begin() + checked(index)); }
    // Takes out the first match only: removing 1 from 1, 2, 1 leaves 2, 1. `removeIf` drops every
    // match.
    template <class U> bool removeOne(const U& item)
    {
        const int index = indexOf(item);
        if (index >= 0)
            removeAt(index);
        return index >= 0;
    }
    template <class Predicate> void removeIf(Predicate matches) { std::erase_if(static_cast<Base&>(*this), matches); }

private:
    std::size_t checked(long long index) const
    {
        if (!hasIndex(index))
            throwBadIndex(index, count());
        return static_cast<std::size_t>(index);
    }
};
