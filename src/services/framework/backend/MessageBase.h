#pragma once

#include <any>
#include <memory>
#include <string>

namespace tb {

struct VError;

/// How a type of message goes over the wire.
struct MessageAttribute {
    const char* Name;
    const char* Route = "msg";
    bool Log = true;
};

/// The base of all that the framework would say to a backend or hear from it. This game opens no such connection.
struct MessageBase {
    MessageBase() = default;
    explicit MessageBase(const MessageAttribute& type) : Name(type.Name), Log(type.Log), Route(type.Route) {}
    virtual ~MessageBase() = default;

    std::string Name;
    bool Log = false;
    std::string Route = "msg";
};

struct MessageRequest : MessageBase {
    using MessageBase::MessageBase;
};

struct MessageResponse : MessageBase {
    int Status = 0;
    std::string Msg;
    std::any Body;
    std::shared_ptr<VError> Error;

    bool IsSuccess() const { return Status == 1; }
    virtual void Execute() {}
};

/// The envelope of a message.
struct MessageData : MessageBase {
    template <std::derived_from<MessageBase> Message> explicit MessageData(const Message& message) : Body(message) {
        Name = message.Name;
        Route = message.Route;
    }

    std::any Body;
};

} // namespace tb
