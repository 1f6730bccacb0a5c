#pragma once

#include "engine/base/Value.h"

/// Base of everything that travels over the bus. The class of an event is its address.
class GameEvent {
public:
    GameEvent() = default;
    explicit GameEvent(const Dict& table) : param(table) {}
    GameEvent(std::initializer_list<Dict::Entry> entries) : param(entries) {}
    GameEvent(const GameEvent&) = default;
    virtual ~GameEvent() = default;

    /// The named parameters. It is the raiser's own table, not a copy, and empty when the raiser gave none.
    Dict param;
};

/// Declares an event that carries only its table: `Name()`, `Name(table)` or `Name{{"key", value}, ...}`.
#define GAME_EVENT(Name) GAME_EVENT_FROM(Name, GameEvent)
#define GAME_EVENT_FROM(Name, Base)                                                                                    \
    class Name final : public Base {                                                                                   \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    }

/// Declares an event without parameters.
#define BARE_EVENT(Name)                                                                                               \
    class Name final : public GameEvent {}

/// Declares an event with one typed field beside its table: `Name(value)` or `Name(value, table)`.
#define FIELD_EVENT(Name, Type, field)                                                                                 \
    class Name final : public GameEvent {                                                                              \
    public:                                                                                                            \
        explicit Name(Type value = {}, const Dict& table = {}) : GameEvent(table), field(std::move(value)) {}          \
        Type field;                                                                                                    \
    }
