// Tells the app what the content host offers, as the build listed it in the host's catalogue.
#include "sandbox/http/ContentHost.h"
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

void listAssets(Call& call)
{
    const HttpResponse file = call.sandbox.service<ContentHost>().read("catalogue.json");
    if (file.status != 200)
        throw Refusal("the content host has no catalogue");
    const Json catalogue = Json::parse(file.body.toStdString());
    const auto urlOf = [&](const Json& name) { return call.sandbox.httpUrl() + "content/" + toText(name); };

    Json assets = Json::array();
    for (const Json& bundle : catalogue.at("bundles")) {
        const Json& name = bundle.at("name");
        assets.push_back({{"referenceID", name}, {"url", urlOf(name)}, {"onLoad", bundle.at("onLoad")}});
    }
    const Json& platform = catalogue.at("platform");
    const Json& languages = catalogue.at("languages");
    Json& mobileData = call.reply["mobile_data"];
    mobileData["asset_list"][platform.get<std::string>()] = {{"manifest", urlOf(platform)}, {"assets", assets}};
    mobileData["lang"] = {{"name", languages}, {"url", urlOf(languages)}};
}

// After the blocks that lay out "mobile_data".
const LoginBlock assetList("asset_list", {.order = 100, .reply = listAssets});

} // namespace
} // namespace sandbox
