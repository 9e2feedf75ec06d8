#pragma once

namespace aiora {

// The two switches that the sound queues obey.
// The audio manager sees no more of the hub than this.
class ISettings {
public:
    virtual bool getSound() const = 0;
    virtual bool getMusic() const = 0;

protected:
    ~ISettings() = default;
};

}  // namespace aiora
