#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/network/NetworkError.h"
#include "backend/network/VoskAPI.h"
#include "engine/fields/Fields.h"

namespace VoskUnityNetwork {

/// One call of the backend: sends an input record as signed JSON and reads the answer into an output record.
class VoskClientRequest {
public:
    explicit VoskClientRequest(VoskAPIOperation operation);

    /// Answers the transport's tag. An answer that does not fit `Output` is a failure. A GET does not send `input`.
    /// Throws std::logic_error, and sends nothing, while no client name is configured.
    template <class Output, class Input>
    std::string Request(Input input, RequestSuccess<Output> onSuccess, RequestFail onFail) const {
        auto output = std::make_shared<Output>();
        auto deliver = [output, onSuccess = std::move(onSuccess)] {
            if (onSuccess) onSuccess(*output);
        };
        return Send(Engine::Field(input), {Engine::Field(*output), std::move(deliver), std::move(onFail)});
    }

    /// The request's URL, without the signature.
    std::string path() const;

private:
    /// Where the answer goes. `onSuccess` keeps the record behind `output` alive.
    struct Receiver {
        Engine::Field output;
        std::function<void()> onSuccess;
        RequestFail onFail;
    };

    std::string Send(const Engine::Field& input, Receiver receiver) const;

    VoskAPIOperation _operation;
};

/// The `accesskey` that goes with a POST of exactly this body.
std::string MD5EncrptWithSand(const std::string& body);

}  // namespace VoskUnityNetwork
