#pragma once

#include "webrtc/Media.h"

#include <QImage>
#include <QObject>

#include <memory>
#include <mutex>

namespace webrtc {

/// Carries calls from the media framework's threads to the thread that made it. Those threads share it, so it may
/// outlive its connection.
class Mailbox : public std::enable_shared_from_this<Mailbox> {
public:
    explicit Mailbox(Handlers handlers) : m_handlers(std::move(handlers)) {}

    void post(std::function<void()> call);
    template <class Handler, class... Arguments> void post(Handler Handlers::*handler, Arguments... arguments)
    {
        post([this, handler, arguments...] {
            if (m_handlers.*handler)
                (m_handlers.*handler)(arguments...);
        });
    }
    /// Replaces a picture that still waits.
    void postPicture(QImage picture);

    /// On the mailbox's own thread: drops what waits and whatever comes later.
    void close();

private:
    const Handlers m_handlers;
    std::mutex m_mutex;
    std::unique_ptr<QObject> m_receiver = std::make_unique<QObject>();
    QImage m_picture;
};

/// Lets a C library call a function object. It is given `call`, the result of `keep` as the user data, and a `release`.
template <class Result, class... Arguments> struct CCallback {
    using Function = std::function<Result(Arguments...)>;

    static void* keep(Function function) { return std::make_unique<Function>(std::move(function)).release(); }
    static Result call(Arguments... arguments, void* kept) { return (*static_cast<Function*>(kept))(arguments...); }
    template <class... Ignored> static void release(void* kept, Ignored...)
    {
        std::default_delete<Function>()(static_cast<Function*>(kept));
    }
};

} // namespace webrtc
