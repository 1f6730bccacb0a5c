/*
 * Fetches a picture from the address in the setting "facebook.graphUrl", with the query after a
 * slash.
 */
#include "engine/app/Config.h"
#include "platform/FacebookGraph.h"

namespace {

class DesktopFacebookGraph : public FacebookGraph {
    WebRequest getPicture(const QString& query) override
    {
        return WebRequest::getPicture(Config::current().address("facebook.graphUrl") + '/' + query);
    }
};

} // namespace

PROVIDE_SERVICE(FacebookGraph, DesktopFacebookGraph);
