/*
 * Records events in the shared diary as `tag.event`, throwing instead when the event's name equals
 * failsIn.
 */
#include "tests/engine/Probe.h"

#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(Probe)

void Probe::note(const QString& what)
{
    if (what == failsIn)
        throw Error("probe failed");
    diary << tag + '.' + what;
}

void Probe::onFrame()
{
    if (notesFrames)
        note("frame");
}

#include "moc_Probe.cpp"
