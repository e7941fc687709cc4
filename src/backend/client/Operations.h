#pragma once

#include <functional>
#include <string>

#include "backend/network/VoskClientRequest.h"

/// What the functions of Client are written with.
namespace VoskClient::Operations {

using VoskUnityNetwork::RequestFail;
using VoskUnityNetwork::RequestSuccess;

/// Lists the members of a body, with `Computed`. The common ones follow them.
using Body = std::function<void(Engine::Fields&)>;

/// A request body given as a function.
struct Input : VoskUnityNetwork::VoskAPIInput {
    Body body;

    void Describe(Engine::Fields& fields);
};

/// `text` as exactly one segment of a path.
std::string PathSegment(const std::string& text);
/// The cached user's id as a segment, or "no_user_id".
std::string UserSegment();
/// The cached user's id as a segment, or an empty one.
std::string BareUserSegment();

template <class Output>
void Post(std::string name, std::string route, Body body, RequestSuccess<Output> onSuccess, RequestFail onFail) {
    const VoskUnityNetwork::VoskClientRequest request({std::move(name), "POST", std::move(route)});
    request.Request(Input{.body = std::move(body)}, std::move(onSuccess), std::move(onFail));
}

template <class Output>
void Get(std::string name, std::string route, RequestSuccess<Output> onSuccess, RequestFail onFail) {
    const VoskUnityNetwork::VoskClientRequest request({std::move(name), "GET", std::move(route)});
    request.Request(Input(), std::move(onSuccess), std::move(onFail));
}

/// A success callback that brings the caches up to date first.
template <class Output, class Update>
RequestSuccess<Output> After(Update updateCaches, RequestSuccess<Output> onSuccess) {
    return [updateCaches, onSuccess = std::move(onSuccess)](const Output& output) {
        updateCaches(output);
        if (onSuccess) onSuccess(output);
    };
}

}  // namespace VoskClient::Operations
