#include "core/root/SocialEngine.h"

#include "core/root/ViewVO.h"

REGISTER_QML_TYPE(SocialEngine)

#include "moc_SocialEngine.cpp"
