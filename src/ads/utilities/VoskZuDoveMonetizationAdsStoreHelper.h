#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace VoskUnityAdsHelper {

/// The ad objects that an adapter holds for one format, by placement id.
template <class Ad>
class VoskZuDoveMonetizationAdsStoreHelper {
public:
    /// Takes the place of any ad of that id. Nothing is stored for a null ad or an empty id.
    void Save(const std::string& id, std::unique_ptr<Ad> ad) {
        if (ad && !id.empty()) _ads[id] = std::move(ad);
    }

    void Remove(const std::string& id) { _ads.erase(id); }
    bool Has(const std::string& id) const { return _ads.contains(id); }
    Ad* Find(const std::string& id) const { return Has(id) ? &Get(id) : nullptr; }
    /// Throws when there is none.
    Ad& Get(const std::string& id) const { return *_ads.at(id); }

    /// `id` if its ad is playable, or else the first id whose ad is.
    template <class Condition>
    std::optional<std::string> FindPlayableZoneId(const std::string& id, const Condition& isPlayable) const {
        if (Has(id) && isPlayable(Get(id))) return id;
        for (const auto& [otherId, ad] : _ads) {
            if (isPlayable(*ad)) return otherId;
        }
        return std::nullopt;
    }

private:
    std::map<std::string, std::unique_ptr<Ad>> _ads;
};

}  // namespace VoskUnityAdsHelper
