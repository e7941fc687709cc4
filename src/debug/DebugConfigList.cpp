/*
 * Rebuilds the editable switch list so that position, name and description agree.
 */
#include "debug/DebugConfigList.h"

#include <array>
#include <cstddef>

#include "engine/fields/Fields.h"

namespace Velmora {
namespace {

// Indexed by DebugName, so keep the enum's order. A value added before Count without a text would
// leave a null pointer at the end.
constexpr std::array<const char*, static_cast<std::size_t>(DebugName::Count)> Descriptions = {
    "Debug模式总开关",
    "测试服务器开关",
    "开启打点模式,真机上报变现（必要时才勾选）！",
    "使用本地时间，不同步服务端时间、且不校验重启",
};

}  // namespace

void DebugConfigList::Tidy() {
    // Two stored entries grow to four, the new ones off.
    DebugConfig.resize(Descriptions.size());
    for (std::size_t index = 0; index < Descriptions.size(); ++index) {
        DebugConfig[index].debugName = static_cast<DebugName>(index);
        DebugConfig[index].description = Descriptions[index];
    }
}

void DebugConfigList::Describe(Engine::Fields& fields) {
    fields.Optional("DebugConfig", DebugConfig);
    if (fields.Reading()) Tidy();
}

}  // namespace Velmora
