#pragma once

#include <string>
#include <string_view>
#include <vector>

// The flat texts of the servers and of the services' files: how they are cut and put together.
namespace aiora {

// "a;;b" gives "a" and "": only a piece that its terminator closes counts.
std::vector<std::string> cutTerminated(std::string_view text, char terminator);

// Exactly `count` fields, of which the last may be empty; none when the record has any other number.
std::vector<std::string> cutFields(std::string_view record, char separator, std::size_t count);

std::string join(const std::vector<std::string>& pieces, char separator);

// Without the blanks and line breaks around it, which a server may put between its entries.
std::string_view trimmed(std::string_view text);

// A value, or a comma-separated list of values, that cannot change the query in which it stands.
std::string queryValue(std::string_view value);
std::string queryList(const std::vector<std::string>& values);

// Replies carry names with no escapes, so a name that goes out has a blank in place of each of their separators.
std::string nameForReplies(std::string name);

// The secret in every checksum that the servers verify. Any thread may ask.
std::string serverSalt();

}  // namespace aiora
