/*
 * Registers the type for QML; its behaviour is inline in the header.
 */
#include "core/root/ViewVO.h"

REGISTER_QML_TYPE(ViewVO)

#include "moc_ViewVO.cpp"
