#pragma once

namespace aiora {

// The round's source of chance. All draws share the process's one 48-bit generator, so the static forms, for code
// with no round at hand, continue the same sequence.
class RandomEngine {
public:
    // Reseeds the generator from the clock.
    RandomEngine();

    // In [0, 1).
    float randomFloat();
    // In [a, b).
    float randomFloat(float a, float b) { return randomFloatS(a, b); }
    static float randomFloatS(float a, float b);

    // One raw draw: 0 to 2^31 - 1.
    int randomInt() { return randomIntS(); }
    static int randomIntS();
    // From a to b, both included; a, without a draw, when b <= a.
    int randomInt(int a, int b) { return randomIntS(a, b); }
    static int randomIntS(int a, int b);
};

}  // namespace aiora
