/*
 * Ties the help desk service to one scene object. Creating that object starts the service from the
 * configuration, and status and tickets then pass straight through to it. Starting takes time, so
 * a caller needs status() to be Initialised before CreateRequest, which otherwise throws.
 */
#include "platform/SupportDesk.h"

#include "engine/app/Config.h"
#include "engine/scene/Scene.h"

REGISTER_QML_TYPE(SupportDesk)

SupportDesk* SupportDesk::find()
{
    return Scene::findAnywhere<SupportDesk>();
}

SupportDesk* SupportDesk::findOrMake(const Template& from)
{
    if (SupportDesk* desk = find())
        return desk;
    QQuickItem* object = from.instantiate(Scene::root());
    // Without this the desk would go with the scene that made it, and the next findOrMake would
    // build a second.
    Scene::keepAcrossLoads(object);
    return Scene::require<SupportDesk>(object);
}

void SupportDesk::onCreate()
{
    const Config& config = Config::current();
    Platform::get<SupportDeskService>().initialize({.deskUrl = config.address("support.desk.url"),
                                                    .applicationId = config.value("support.desk.applicationId").text(),
                                                    .clientId = config.value("support.desk.clientId").text()});
}

SupportDeskStatus SupportDesk::status() const
{
    return Platform::get<SupportDeskService>().status();
}

void SupportDesk::CreateRequest(SupportDeskService::Completion completion, const SupportRequest& request,
                                const QStringList& attachmentPaths)
{
    Platform::get<SupportDeskService>().createRequest(request, attachmentPaths, std::move(completion), this);
}

#include "moc_SupportDesk.cpp"
