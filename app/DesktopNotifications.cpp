/*
 * Holds reminders in memory and shows each one from a worker thread when its time comes. Schedule
 * and CancelAll change pending_ under mutex_ and then signal changed_, which wakes Run to work out
 * its next deadline. The list is unsorted, so the earliest entry is searched for when needed. Due
 * times use the steady clock, so setting the system time does not move them.
 */
#include "app/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace app {

namespace {
constexpr const char* APP_NAME = "Bimbly Boy";
constexpr auto DUE_EARLIER = [](const auto& a, const auto& b) { return a.at < b.at; };
}  // namespace

// worker_ is the last member declared, so the mutex, the list and the flags already exist when Run
// starts using them.
DesktopNotifications::DesktopNotifications(std::filesystem::path icon, double delayScale)
    : icon_(icon.string()), delayScale_(delayScale), ready_(notify_init(APP_NAME)), worker_([this] { Run(); }) {
    if (!ready_) engine::Log::Warning("reminders", "the desktop's notifications cannot be reached: no reminders in this run");
}

DesktopNotifications::~DesktopNotifications() {
    std::size_t dropped = 0;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped = pending_.size();
        pending_.clear();
    }
    // The worker may be asleep until a distant reminder, and this wakes it to see stopping_. The
    // join has to come before notify_uninit, since Show may still be using libnotify.
    changed_.notify_all();
    worker_.join();
    if (dropped > 0)
        engine::Log::Info("reminders", std::to_string(dropped) + " reminder(s) still pending are dropped: the desktop keeps none once the game has ended");
    if (ready_) notify_uninit();
}

void DesktopNotifications::Schedule(const engine::LocalNotification& notification) {
    // A delay of 3600 seconds at a scale of 0.01 becomes 36 seconds. Negative delays count as due
    // now.
    const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, notification.delaySeconds * delayScale_)));
    {
        const std::lock_guard lock(mutex_);
        pending_.push_back({Clock::now() + delay, notification});
    }
    changed_.notify_all();
}

void DesktopNotifications::CancelAll() {
    {
        const std::lock_guard lock(mutex_);
        pending_.clear();
    }
    changed_.notify_all();
}

std::size_t DesktopNotifications::PendingCount() const {
    const std::lock_guard lock(mutex_);
    return pending_.size();
}

std::optional<double> DesktopNotifications::SecondsToNext() const {
    const std::lock_guard lock(mutex_);
    if (pending_.empty()) return std::nullopt;
    const auto next = std::min_element(pending_.begin(), pending_.end(), DUE_EARLIER);
    // May be slightly negative when a reminder is due but the worker has not taken it yet.
    return std::chrono::duration<double>(next->at - Clock::now()).count();
}

void DesktopNotifications::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const auto next = std::min_element(pending_.begin(), pending_.end(), DUE_EARLIER);
        // A copy: the list may grow (and move) while this waits.
        const Clock::time_point at = next->at;
        if (Clock::now() < at) {
            // Ends at the deadline, on a signal or for no reason at all, so the loop looks at the
            // list again instead of assuming the reminder is due.
            changed_.wait_until(lock, at);
            continue;
        }
        const engine::LocalNotification due = next->notification;
        // Copied and erased before the lock is released, because next is no longer valid once
        // another thread can change the list. Show runs unlocked so that a slow notification call
        // does not hold up Schedule or CancelAll.
        pending_.erase(next);
        lock.unlock();
        Show(due);
        lock.lock();
    }
}

void DesktopNotifications::Show(const engine::LocalNotification& notification) {
    if (!ready_) return;
    NotifyNotification* shown = notify_notification_new(notification.title.c_str(), notification.message.c_str(), icon_.c_str());
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        if (!warned_) engine::Log::Warning("reminders", std::string("a reminder could not be shown: ") + (error ? error->message : "no reason given"));
        // Only the worker touches warned_, so it needs no lock. It limits the log to one warning
        // per run.
        warned_ = true;
    }
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(shown));
}

}  // namespace app
