#include "engine/core/Device.h"

namespace engine {
namespace {

std::string languageCode = "en";

}  // namespace

std::string deviceLanguageCode() {
    return languageCode;
}

void setDeviceLanguageCode(std::string code) {
    languageCode = std::move(code);
}

}  // namespace engine
