#pragma once

namespace aiora {

// The languages that a device can report. Those without a language file are shown in English.
enum LanguageType {
    LANGUAGE_ENGLISH,
    LANGUAGE_CHINESE,
    LANGUAGE_FRENCH,
    LANGUAGE_ITALIAN,
    LANGUAGE_GERMAN,
    LANGUAGE_SPANISH,
    LANGUAGE_RUSSIAN,
    LANGUAGE_KOREAN,
    LANGUAGE_JAPANESE,
    LANGUAGE_HUNGARIAN,
    LANGUAGE_PORTUGUESE,
    LANGUAGE_FINNISH,
};

}  // namespace aiora
