#pragma once

#include <string>

namespace aiora {

enum BuyType : int {
    BUY_TYPE_NONE = 0,
    BUY_TYPE_CHARACTER = 1,
    BUY_TYPE_PET = 2,
};

// Something that is bought once and owned for good.
// Characters and pets share it, so that one shop dialog sells both.
class IBuyable {
public:
    virtual ~IBuyable() = default;

    virtual int getPrice() const = 0;
    virtual bool isUnlocked() const = 0;
    // Owned in memory only.
    virtual void unlock() = 0;
    // Owned and stored. Taking the coins is the shop's business.
    virtual void buy() = 0;

    virtual std::string getBuyTexture() const = 0;
    virtual std::string getBuyName() const = 0;
    virtual std::string getBuyNameXmlKey() const = 0;
    virtual std::string getBuyTextContent() const { return {}; }
    virtual BuyType getBuyType() const { return BUY_TYPE_NONE; }
};

}  // namespace aiora
