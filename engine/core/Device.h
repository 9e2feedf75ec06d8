#pragma once

#include <string>

namespace engine {

// The two-letter code of the user's language, such as "en" or "fi".
std::string deviceLanguageCode();

// Called once by the host. Until then the language is English.
void setDeviceLanguageCode(std::string code);

}  // namespace engine
