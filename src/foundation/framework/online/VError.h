#pragma once

#include "platform/core/OrderedMap.h"

#include <any>
#include <string>

namespace tb {

enum class VErrorCode {
    Unknown = 1,
    Success = 0,
    UnknownSource = 2,
    InvalidBuild = 1001,
    AccountBanned = 1002,
    MultiDeviceOnline = 1003,
    ServerDown = -1,
    FACEBOOK_ALREADY_LINK = 1004,
    CheckInternet = 1005,
    Logining = 1006,
    NotLogin = 1007,
    UpdateRequire = 1008,
};

/// A failure of the online layer.
struct VError {
    VErrorCode Error = VErrorCode::Success;
    std::string ErrorMessage;
    bool ClearData = false; // the receiver is to clear its local data
    OrderedMap<std::string, std::vector<std::string>> ErrorDetails;
    std::any CustomData;

    /// On one line.
    std::string ToString() const;
    /// The message, and a line for each detail. Safe on any thread.
    std::string GenerateErrorReport() const;
};

class VException : public std::exception {
public:
    explicit VException(VError error) : Error(std::move(error)) {}

    VError Error;

    VErrorCode ErrorCode() const { return Error.Error; }
    const char* what() const noexcept override { return Error.ErrorMessage.c_str(); }
};

/// The places that can report a failure to connect. This game has none.
enum class FunctionCode {};
enum class CantConnectCode {
    NoInternet,
    IAPCantInit,
    PellarkIO_NoInternet,
    Photon_Disconect,
    PlayfabError,
    FacebookError
};

namespace MarlinErrorCodes {
/// No pair has a code of its own.
inline std::string GetErrorCode(FunctionCode, CantConnectCode) { return {}; }
} // namespace MarlinErrorCodes

} // namespace tb
