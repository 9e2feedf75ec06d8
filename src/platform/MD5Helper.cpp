/*
 * Hashes text through a fresh md5wrapper for each call.
 */
#include "platform/MD5Helper.h"

#include "platform/md5wrapper.h"

namespace aiora {

std::string MD5Helper::getMD5(std::string_view text) {
    return md5wrapper().getHashFromString(text);
}

}  // namespace aiora
