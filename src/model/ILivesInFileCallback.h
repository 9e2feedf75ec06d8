#pragma once

#include <cstdint>

namespace aiora {

// Where the lives are kept between runs.
// It lets the progress store put them under its checksum without the lives knowing of either.
class ILivesInFileCallback {
public:
    virtual int getAmountOfLives_FromDisk(int defaultValue) const = 0;
    virtual std::int64_t getNextlifeAt_FromDisk(std::int64_t defaultValue) const = 0;
    virtual void setAmountOfLives_ToDisk(int lives, bool commit) = 0;
    virtual void setNextlifeAt_ToDisk(std::int64_t epochSecond, bool commit) = 0;
    virtual bool getHasBoughtDoubleLivesAmulet_ToDisk() const = 0;

protected:
    ~ILivesInFileCallback() = default;
};

}  // namespace aiora
