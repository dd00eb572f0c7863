#pragma once
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/PushService.h"
#include "game/ui/gate/ParentalGate.h"

/// Push messages: subscribes to the publisher's topic on its first frame and, when a message
/// carries a "promo" link, asks the parental gate before opening it. Only a web address
/// ("https:") or a store address is ever offered; anything else is logged and ignored. An
/// offered link waits its turn: while the first-run gift is still to be taken (the gate would
/// cover it) and while the gate asks something else.
class MyFCM : public engine::Component {
public:
    /// What the push service's readiness check said (a desktop has none).
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;
    std::string topic = "kelm_all";
    /// Asked before a promo link opens; without it no link opens.
    engine::Ref<ParentalGate> gate;

    void OnMessageReceived(const std::string& sender, const engine::PushMessage& message);
    void OnTokenReceived(const std::string& sender, const std::string& token);
    /// `completed` back, with a log line naming the operation.
    static bool LogTaskCompletion(bool completed, const std::string& operation);
    /// A promo link worth asking about: "https:" or a store address the opener knows.
    static bool IsPromoAddress(const std::string& address);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// The first-run gift is still to be shown or taken.
    bool GiftComesFirst();
    void AskNextWaiting();

    std::deque<std::string> waiting_;
};
