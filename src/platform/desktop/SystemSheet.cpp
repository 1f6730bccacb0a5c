/*
 * Builds a sheet from a template and passes the name of the chosen button to a callback.
 */
#include "platform/desktop/SystemSheet.h"

REGISTER_QML_TYPE(SystemSheet)

void SystemSheet::show(const QString& title, const QString& text, const List<Choice>& choices, OnChoice onChoice)
{
    QVariantList buttons;
    for (const Choice& choice : choices)
        buttons.append(QVariantMap{{"name", choice.name}, {"label", choice.label}});
    const QVariantMap content{{"title", title}, {"text", text}, {"choices", buttons}};

    auto* sheet = Template::find("system_sheet").variant("system_sheet", content).instantiate<SystemSheet>(nullptr);
    sheet->m_onChoice = std::move(onChoice);
    Scene::keepAcrossLoads(sheet->item());
}

void SystemSheet::choose(const QString& name)
{
    destroyObject();
    // The callback is taken out before it runs, so a second press on the same sheet finds it empty
    // and does nothing.
    if (const OnChoice onChoice = std::exchange(m_onChoice, {}))
        onChoice(name);
}

#include "moc_SystemSheet.cpp"
