/*
 * Finds a template by walking the list in order, passing over empty entries.
 */
#include "ui/popups/SimpleAssetList.h"

REGISTER_QML_TYPE(SimpleAssetList)

Template SimpleAssetList::find(const QString& name) const
{
    return m_KeyValueList.firstWhere([&](const Template& each) { return each && each.name() == name; });
}

#include "moc_SimpleAssetList.cpp"
