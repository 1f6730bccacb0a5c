#include "core/assets/AssetManager.h"

#include "economy/loyalty/LoyaltyIconConfig.h"

REGISTER_QML_TYPE(PredefinedAssetBundle)

#include "moc_AssetManager.cpp"
