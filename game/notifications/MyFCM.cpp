/*
 * Takes push messages from the service and turns their promo links into questions for the parental
 * gate. OnStart subscribes and notes whether push messaging is ready. After that each frame
 * collects the new messages, queues the links that pass the address check, and lets at most one
 * waiting link through to the gate. The queue keeps links in order of arrival until the gate is
 * free and no gift is due.
 */
#include "game/notifications/MyFCM.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/AddressOpener.h"
#include "game/foundation/AppConstants.h"
#include "game/foundation/providers/IRewards.h"

namespace {
// Only the text is lowered, so the prefix must be given in lower case: "HTTPS:" at the start of
// the text matches "https:", but a prefix "HTTPS:" would match nothing.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == std::tolower(static_cast<unsigned char>(t));
           });
}
}  // namespace

void MyFCM::OnStart() {
    engine::Log::Debug("push", "Start Checkpost 1");
    engine::Log::Debug("push", "Start Checkpost 2");
    engine::PushService& service = engine::PushService::For(GetRuntime());
    // The subscription is asked for before the readiness check has answered.
    LogTaskCompletion(service.Subscribe(topic), "SubscribeAsync");
    dependencyStatus = service.CheckDependencies();
    engine::Log::Debug("push", "Start Checkpost 3");
    engine::Log::Debug("push", "Start Checkpost 4");
    // The answer is kept and logged only; OnUpdate goes on collecting messages whatever it was.
    if (dependencyStatus == engine::DependencyStatus::Available) {
        engine::Log::Debug("push", "Start Checkpost 5");
        engine::Log::Info("push", "push messaging is ready");
    } else {
        engine::Log::Info("push", std::string("no push messaging on this machine: ") + engine::DependencyStatusName(dependencyStatus));
    }
}

void MyFCM::OnUpdate() {
    // Arrivals are handled before the queue, so a link can be asked about in the frame it comes
    // in.
    for (const engine::PushMessage& message : engine::PushService::For(GetRuntime()).TakeArrived())
        OnMessageReceived(message.from, message);
    AskNextWaiting();
}

// Without a rewards provider, or when it returns no gift, the answer is false and links need not
// wait.
bool MyFCM::GiftComesFirst() {
    IRewards* rewards = GetRuntime().Get<IRewards>();
    const std::unique_ptr<IReward> gift = rewards ? rewards->InitialCoinsGiveaway() : nullptr;
    return gift && gift->HasCompleted();
}

void MyFCM::AskNextWaiting() {
    if (waiting_.empty()) return;
    ParentalGate* askFirst = gate.Get();
    // The whole queue is dropped, so the warning is written once and not again in every frame.
    if (!askFirst) {
        engine::Log::Warning("push", "no parental gate to ask; the promo link stays closed");
        waiting_.clear();
        return;
    }
    // The link stays at the front and is tried again next frame.
    if (askFirst->IsOpen() || GiftComesFirst()) return;
    askFirst->AskToOpen(waiting_.front());
    waiting_.pop_front();
}

bool MyFCM::LogTaskCompletion(bool completed, const std::string& operation) {
    engine::Log::Debug("push", operation + (completed ? " completed" : " did not complete"));
    return completed;
}

bool MyFCM::IsPromoAddress(const std::string& address) {
    const bool web = StartsWithNoCase(address, "https:");
    const bool store = StartsWithNoCase(address, "market:");
    // Both tests must pass: the prefix picks the kind of address, and the opener must also accept
    // the address as a whole.
    return (web || store) && engine::AddressOpener::Accept(address).has_value();
}

void MyFCM::OnMessageReceived(const std::string& sender, const engine::PushMessage& message) {
    engine::Log::Debug("push", "a message from " + sender.substr(0, 100));
    for (const auto& [key, value] : message.data) {
        if (key != AppConstants::PROMOKEYWORD) continue;
        const bool offered = IsPromoAddress(value);
        GetRuntime().GetTrace().Write("push_promo", {{"result", offered ? "offered" : "ignored"}});
        if (!offered) {
            engine::Log::Warning("push", "ignoring a promo link that is neither https: nor a store address: '" + value.substr(0, 200) + "'");
            continue;
        }
        // Queued rather than asked at once, as the gate may be busy and one batch can bring
        // several links.
        waiting_.push_back(value);
    }
}

void MyFCM::OnTokenReceived(const std::string&, const std::string&) {}
