/*
 * Turns a typed line into a call of one handler and returns that handler's answer as text. Call
 * lowers the case, splits the line at spaces, finds the first word in the table that Init fills,
 * and passes the other words on as arguments. Handlers fetch these through Word, which throws when
 * one is missing, whereas a number that does not parse is left to each handler to deal with. The
 * handlers act directly on shared state: the player's data, the debug switches and the server in
 * use.
 */
#include "debug/console/GMMoudle.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/core.h>

#include "backend/client/Client.h"
#include "backend/network/VoskAPIBaseHelper.h"
#include "backend/user/VoskUserInfoCache.h"
#include "debug/DebugManager.h"
#include "debug/console/GMHelper.h"
#include "dialogs/question/UIRandomEventDialog.h"
#include "economy/BusinessService.h"
#include "economy/shop/Shop.h"
#include "foundation/numbers/NumberParsing.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/numbers/Rounding.h"
#include "foundation/records/UserData.h"
#include "foundation/startup/AppConfig.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/DataManager.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

using Words = std::span<const std::string_view>;

constexpr std::string_view Reason = "unknown";

/// An amount that a command names, and how its answer repeats it.
struct TypedAmount {
    BigNumber value;
    std::string text;
};

// The index counts from 0 and the message from 1, both within the span given. After `add coin`,
// AddCoin receives an empty span, so the missing count is reported as argument 1.
std::string_view Word(Words words, size_t index) {
    if (index >= words.size()) throw std::invalid_argument(fmt::format("argument {} is missing", index + 1));
    return words[index];
}

/// A number and its units.
std::optional<TypedAmount> ParseAmount(Words words) {
    const std::optional<double> number = ParseDouble(Word(words, 0));
    if (!number) return std::nullopt;
    const std::optional<double> units = ParseDouble(Word(words, 1));
    // The second word has to be there but need not be a number: `money 5 x` adds a plain 5.
    if (!units) return TypedAmount{BigNumber(*number), FormatNumber(*number, "F3")};
    // Units are cut to a whole number, so 2.9 counts as 2, and are then held between -MaxUnits and
    // MaxUnits.
    const BigNumber amount(*number, std::clamp(TruncateToInt(*units), -BigNumber::MaxUnits, BigNumber::MaxUnits));
    return TypedAmount{amount, amount.ToString()};
}

const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

// Compares the domain in use with the development one, rather than reading the switch in
// DebugManager.
bool UsesDevServer() {
    return VoskUnityNetwork::VoskAPIBaseHelper::Instance().vosk_domain_production == AppConfig::DevDomain();
}

std::string Help(Words /*words*/) {
    return "命令列表(忽略大小写) \n"
           "0、Add Cash  <要添加的数目> <数值单位>\n"
           "1、Add Coin  <要添加的数目> <数值单位>\n"
           "2、dev <0/1> 变更服务器状态 正式服：0/测试服：1\n"
           "3、log <0/1/clear> 开启打点模式，测试各种打点 不显示/显示\n"
           "4、localtime <0/1> 是否使用本地时间，关闭服务端时间同步策略 且不会校验重启\n";
}

std::string AddMoney(Words words) {
    const std::optional<TypedAmount> amount = ParseAmount(words);
    if (!amount) return "添加金钱参数格式错误";
    Player().AddCurrency(Currency::Cash, amount->value, Reason);
    return "添加金钱： " + amount->text;
}

std::string AddAngel(Words words) {
    const std::optional<TypedAmount> amount = ParseAmount(words);
    if (!amount) return "添加天使参数格式错误";
    Player().AddAngel(amount->value);
    return "添加天使： " + amount->text;
}

// Reads one whole number and ignores a word after it, because coins carry no units.
std::string AddCoin(Words words) {
    const std::optional<int> count = ParseInt(Word(words, 0));
    if (!count) return "添加钻石参数格式错误";
    Player().AddCurrency(Currency::Coins, *count, Reason);
    return FormatText("添加钻石： {0:F3}", *count);
}

// Strips the kind and hands the rest to the matching handler: {cash, 5, 2} reaches AddMoney as {5,
// 2}.
std::string AddItem(Words words) {
    const std::string_view kind = Word(words, 0);
    if (kind == "coin" || kind == "diamond") return AddCoin(words.subspan(1));
    if (kind != "cash" && kind != "angel") return "添加物品参数格式错误";

    // ParseAmount insists on a second word, so units that are left out become 0: `add cash 5` runs
    // as `money 5 0`.
    const std::string_view amount[] = {Word(words, 1), words.size() > 2 ? words[2] : "0"};
    return kind == "cash" ? AddMoney(amount) : AddAngel(amount);
}

std::string AddGoldTickets(Words words) {
    if (const auto count = ParseInt(Word(words, 0))) Player().AddCurrency(Currency::GoldTickets, *count, Reason);
    return "gild";
}

std::string ZeroMoney(Words /*words*/) {
    Player().CurrentUserVariedData().Cash = BigNumber();
    return "zero money";
}

std::string Console(Words /*words*/) {
    GMHelper::ShowConsole();
    return "Console Show";
}

std::string Status(Words /*words*/) {
    const DebugManager& switches = DebugManager::Instance();
    return FormatText("状态列表：\n是否测试服:{0}\n是否关闭服务端时间同步:{1}\n是否开启打点:{2}\n付费Bonus:x{3:F0}\n",
                      TrueOrFalse(UsesDevServer()), TrueOrFalse(switches.IsLocalTime()),
                      TrueOrFalse(switches.IsLogEvent()), BusinessService::Instance().GetShop().PermanentPropProfit());
}

std::string ShowQuestion(Words words) {
    if (const std::optional<int> index = ParseInt(Word(words, 0))) {
        const std::vector<QuestionConfig>& questions = DataManager::Instance().QuestionConfigs();
        // The vector does not check its own subscript, so the range is tested here. With 3
        // questions, 0 to 2 pass and 3 throws.
        if (*index < 0 || *index >= std::ssize(questions)) {
            throw std::invalid_argument(fmt::format("there are {} questions, counted from 0", questions.size()));
        }
        UIManager::Instance()
            .ShowDialogSync<UIRandomEventDialog>(DialogID::DialogID_UIRandomEventDialog, Question(questions[*index]))
            .TestQuestion();
    }
    return "开启随机事件对话框";
}

// The order matters: the stored user is dropped and the switch set before the API is configured
// again, and the login comes last, so that it starts with all of that in place. HandleDebugMode
// runs only from the login's success callback.
void SwitchServer(bool toDevelopment) {
    VoskClient::VoskUserInfoCache::Instance().DeleteUserFromDevice();
    DebugManager::Instance().SetIsDevServer(toDevelopment);
    GameManager::APIConfig();
    VoskClient::Client::Login([](const auto& /*output*/) { GameManager::Instance().HandleDebugMode(); },
                              [](const auto& /*error*/) {});
}

std::string Server(Words words) {
    const std::optional<int> wanted = ParseInt(Word(words, 0));
    if (!wanted) throw std::invalid_argument("the server is 0 or 1");
    const int current = DebugManager::Instance().IsDevServer() ? 1 : 0;
    // Asking for the server that is already set skips the switch, and so keeps the stored user and
    // the login.
    if (*wanted != current) SwitchServer(*wanted == 1);
    return FormatText("目前服务器状态： {0}", UsesDevServer() ? "测试服" : "正式服");
}

// Any number but 0 turns tracking on and opens the log viewer as well. A word that is not a number
// changes nothing, and the answer gives the present state.
std::string Track(Words words) {
    DebugManager& switches = DebugManager::Instance();
    if (const std::optional<int> on = ParseInt(Word(words, 0))) {
        switches.SetIsLogEvent(*on != 0);
        if (*on != 0) GMHelper::ShowConsole();
    }
    return switches.IsLogEvent() ? "打点模式已开启，会上报变现、自定义打点！！！" : "打点模式已关闭。";
}

std::string SyncTime(Words words) {
    DebugManager& switches = DebugManager::Instance();
    if (const std::optional<int> on = ParseInt(Word(words, 0))) switches.SetIsLocalTime(*on != 0);
    return switches.IsLocalTime() ? "使用本地时间，不与服务端同步" : "同步服务端时间策略开启";
}

}  // namespace

// The keys must be in lower case, because Call lowers the line before the lookup and a capital
// could never match. They are views of string literals, which outlive the map.
void GMMoudle::Init() {
    _methods = {
        {"help", Help},           {"add", AddItem},     {"angel", AddAngel},     {"money", AddMoney},
        {"coin", AddCoin},        {"console", Console}, {"status", Status},      {"question", ShowQuestion},
        {"dev", Server},          {"log", Track},       {"localtime", SyncTime}, {"zeromoney", ZeroMoney},
        {"gild", AddGoldTickets},
    };
}

std::string GMMoudle::Call(std::string input) const {
    // std::tolower needs a value in the range of unsigned char. Where char is signed, the bytes of
    // Chinese text would be negative without the cast.
    for (char& letter : input) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // The words are views into `input`, Call's own copy of the line, so they are good only until
    // Call returns. A handler must not keep them.
    const std::vector<std::string_view> words = Split(input, ' ');
    const auto method = _methods.find(words.front());
    // An unknown command is an ordinary answer, not an exception.
    if (method == _methods.end()) return std::string(NotFound);
    return method->second(Words(words).subspan(1));
}

}  // namespace Velmora
