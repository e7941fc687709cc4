#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"

namespace Engine {
class Fields;
}

namespace Velmora {

/// The developer switches. The values are stored.
enum class DebugName { IsDebug = 0, DevServer = 1, LogEvent = 2, LocalTime = 3, Count = 4 };

/// One stored switch.
struct DebugConfigModel {
    std::optional<std::string> description;
    DebugName debugName = DebugName::IsDebug;
    bool isDebug = false;

    void Describe(Engine::Fields& fields);
};

/// The developer switches, kept in the preferences. The backend sets the master switch at each login, and the other
/// three count only while it is on.
class DebugManager : public Engine::Singleton<DebugManager> {
public:
    static constexpr std::string_view DEBUG_SAVE_MODEL_KEY = "key_debug_save_model";

    /// Stored switches that cannot be read count as none.
    DebugManager();

    bool IsDebug() const { return IsDebugModelEnable(DebugName::IsDebug); }
    /// Use the development backend.
    bool IsDevServer() const { return IsDebug() && IsDebugModelEnable(DebugName::DevServer); }
    /// Report purchases to the event tracker even in debug mode.
    bool IsLogEvent() const { return IsDebug() && IsDebugModelEnable(DebugName::LogEvent); }
    /// Ignore the server's time, and never restart after a pause.
    bool IsLocalTime() const { return IsDebug() && IsDebugModelEnable(DebugName::LocalTime); }

    void SetIsDebug(bool on) { SetConfig(DebugName::IsDebug, on); }
    void SetIsDevServer(bool on) { SetConfig(DebugName::DevServer, on); }
    void SetIsLogEvent(bool on) { SetConfig(DebugName::LogEvent, on); }
    void SetIsLocalTime(bool on) { SetConfig(DebugName::LocalTime, on); }

    /// The switch as it is stored, whatever the master switch says.
    bool IsDebugModelEnable(DebugName name) const;
    /// Reaches the disk at once.
    void SetConfig(DebugName name, bool on);

private:
    std::vector<DebugConfigModel> _debugConfigList;
};

}  // namespace Velmora
