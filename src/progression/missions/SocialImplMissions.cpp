// The backend client's mission requests.
#include "backend/SocialImpl.h"
#include "core/util/Malformed.h"
#include "progression/missions/MissionModel.h"

namespace {

using Handler = void (MissionModel::*)(const Dict&);

// Sends one mission request: the type names the action, and the extra fields are added to the
// form. An "ok" reply goes to the handler on the model, while a refusal, a failed call or a
// malformed reply ends in RequestFailed with the same type.
void requestMissions(SocialImpl& client, const QString& type, Handler handler, const Dict& fields = {})
{
    const Dict form{{"action", "mission"}, {"type", type}};
    for (const auto& [key, value] : fields)
        form.set(key, value);
    // Whatever the reply, the screens that wait for it must hear that it ended.
    const auto failed = [&client, type](const Dict&) {
        // The model is looked up when the answer arrives, not when the request is sent, and
        // without a model the answer is dropped.
        if (const auto model = client.MissionModel)
            model->RequestFailed(type);
    };
    client.callAPI(
        "cmd.php", {}, form,
        [&client, type, handler, failed](const Dict& reply) {
            const auto model = client.MissionModel;
            if (!model)
                return;
            if (reply.get("status").text() != "ok") {
                Log::warning(type + " was refused: " + reply.get("status").text());
                failed(reply);
            } else if (!skipIfMalformed(type + " reply", [&] { std::invoke(handler, *model, reply); })) {
                // The handler could not read the reply, so the request ends as failed even though
                // its status was "ok".
                failed(reply);
            }
        },
        failed);
}

} // namespace

void SocialImpl::CallRefreshMissions()
{
    requestMissions(*this, "task_score", &::MissionModel::OnRefreshMissions);
}

void SocialImpl::CallRefreshMission(qint64 taskId)
{
    // The task id travels as decimal text, so 42 is sent as "42".
    requestMissions(*this, "refresh", &::MissionModel::OnAPICallResetMission, {{"task_id", QString::number(taskId)}});
}

void SocialImpl::CallCollectMission(qint64 taskId)
{
    requestMissions(*this, "collect_task_bonus", &::MissionModel::OnAPICallCollectMission,
                    {{"task_id", QString::number(taskId)}});
}

void SocialImpl::CallCollectWeekMission()
{
    requestMissions(*this, "collect_score_bonus", &::MissionModel::OnAPICallCollectWeekMission);
}

void SocialImpl::CallGetMissionTournament()
{
    requestMissions(*this, "get_tournament_list", &::MissionModel::OnApiCallGetMissionTournament);
}

void SocialImpl::CallGetMissionTournamentReward()
{
    requestMissions(*this, "get_tournament_reward", &::MissionModel::OnApiCallGetMissionTournamentReward);
}

void SocialImpl::CallCollectMissionTournamentReward(qint64 id)
{
    // The target is named by "id" here, where the requests for a single mission use "task_id".
    requestMissions(*this, "collect_tournament_reward", &::MissionModel::OnApiCollectMissionTournamentReward,
                    {{"id", id}});
}
