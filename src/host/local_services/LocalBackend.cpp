/*
 * Fetches a JSON catalogue from the configured address and turns one store's items into strings.
 * GetStoreItems hands back a task at once; a scripted answer decides whether the request is made,
 * and Deliver settles the task from the reply.
 */
#include "host/local_services/LocalProviders.h"
#include "host/local_services/Script.h"
#include "platform/reflection/JsonRecord.h"
#include "platform/web/WebSystem.h"

namespace tb {
namespace {

using Items = std::vector<std::string>;

/// The document is {"<catalogue version>": {"<store>": [<custom data>, ...]}}.
void Deliver(const Task<Items>& task, const WebResponse& response, const std::string& version,
             const std::string& store) {
    if (!response.ok)
        return task.Fail(response.error);
    Items items;
    try {
        const JsonRecord::Json document = JsonRecord::Parse(response.body);
        // A missing version or store makes at() throw, which ends in the catch below just as a
        // parse error does.
        for (const JsonRecord::Json& item : document.at(version).at(store))
            items.push_back(JsonRecord::Print(item, false));
    } catch (const std::exception& error) {
        return task.Fail(error.what());
    }
    // Outside the try, so that an exception from code waiting on the task is not taken for a bad
    // document.
    task.Complete(items);
}

class LocalBackend final : public IBackend {
public:
    Task<Items> GetStoreItems(const std::string& catalogueVersion, const std::string& store) override {
        const Task<Items> task;
        Script::Answer(ServiceStep::StoreItems, [=](bool works) {
            const std::string& url = Services::Settings().backendUrl;
            if (!works || url.empty())
                return task.Fail(works ? "No backend is set" : Script::kFailure);
            WebSystem::Instance().Get({.url = url}).Then([=](const Task<WebResponse>& answer) {
                Deliver(task, answer.Result(), catalogueVersion, store);
            });
        });
        return task;
    }
};

} // namespace

std::shared_ptr<IBackend> MakeLocalBackend() { return std::make_shared<LocalBackend>(); }

} // namespace tb
