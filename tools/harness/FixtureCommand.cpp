/*
 * Adds the `fixture` command, which builds one JSON patch from dotted paths and applies it to a
 * sandbox fixture.
 */
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Fixtures.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"

DRIVE_COMMAND(
    fixture, "NAME PATH=VALUE...",
    "change the sandbox's fixture of that name, as fixture profile age.is_check_age=true age.retry_seconds=90")
{
    if (words.size() < 2)
        throw Error("fixture needs a name and at least one PATH=VALUE");
    sandbox::Json patch = sandbox::Json::object();
    for (const QString& setting : words.mid(1)) {
        const QString path = setting.section('=', 0, 0);
        const std::string value = setting.section('=', 1).toStdString();
        if (path.isEmpty() || !setting.contains('='))
            throw Error("fixture wants PATH=VALUE, not " + setting);
        sandbox::Json* place = &patch;
        // Walks down the path, creating objects on the way: age.a=true age.b=90 becomes
        // {"age":{"a":true,"b":90}}. A value that is not valid JSON is stored as a string.
        for (const QString& key : path.split('.'))
            place = &(*place)[key.toStdString()];
        *place = sandbox::Json::accept(value) ? sandbox::Json::parse(value) : sandbox::Json(value);
    }
    journey.sandbox().fixtures().patch(words[0], QString::fromStdString(patch.dump()));
    return {};
}
