/*
 * Opens the login view after the base class's own start, and logs in through the current backend.
 */
#include "core/root/VantryBingo.h"

#include "backend/SocialImpl.h"

REGISTER_QML_TYPE(VantryBingo)

void VantryBingo::onStart()
{
    SocialEngine::onStart();
    loadView(VIEW_LOGIN);
}

void VantryBingo::Login()
{
    backend().Login({});
}

#include "moc_VantryBingo.cpp"
