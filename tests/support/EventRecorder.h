// A test's ears on the event bus.
#pragma once

#include "core/events/Events.h"

#include <QStringList>

/// The events of that class from now on.
template <class Event> std::shared_ptr<List<Event>> heard()
{
    const auto events = std::make_shared<List<Event>>();
    Events::instance().AddListener<Event>(Owner::process(), [events](const Event& event) { events->push_back(event); });
    return events;
}

/// Notes the bus events of some classes, by name and in order.
class EventRecorder : public Tracked {
public:
    template <class... Watched> void watch()
    {
        (Events::instance().AddListener<Watched>(this,
                                                 [this](const Watched& event) { note(nameOf<Watched>(), event); }),
         ...);
    }

    template <class Event> int count() const { return int(m_names.count(nameOf<Event>())); }
    /// The table of the latest one; throws when there was none.
    template <class Event> Dict last() const { return m_tables[m_names.lastIndexOf(nameOf<Event>())]; }
    /// The names heard since the last call, joined by spaces. It forgets them.
    QString take()
    {
        m_tables.clear();
        return std::exchange(m_names, {}).join(' ');
    }

private:
    template <class Event> static QString nameOf() { return QMetaType::fromType<Event>().name(); }
    void note(const QString& name, const GameEvent& event)
    {
        m_names.append(name);
        m_tables.push_back(event.param.copy());
    }

    QStringList m_names;
    List<Dict> m_tables;
};
