#include "core/root/RewardManger.h"

REGISTER_QML_TYPE(RewardManger)

#include "moc_RewardManger.cpp"
