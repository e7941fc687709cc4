#include "backend/client/Operations.h"

#include "backend/user/VoskUserInfoCache.h"
#include "platform/net/HttpClient.h"

namespace VoskClient::Operations {

void Input::Describe(Engine::Fields& fields) {
    if (body) body(fields);
    VoskAPIInput::Describe(fields);
}

std::string PathSegment(const std::string& text) {
    // Unescaped, these two would be steps along the path.
    if (text == ".") return "%2E";
    if (text == "..") return "%2E%2E";
    return Platform::EscapeUrlComponent(text);
}

std::string UserSegment() {
    return PathSegment(VoskUserInfoCache::Instance().CurrentUser().user_id.value_or("no_user_id"));
}

std::string BareUserSegment() {
    return PathSegment(VoskUserInfoCache::Instance().UserId());
}

}  // namespace VoskClient::Operations
