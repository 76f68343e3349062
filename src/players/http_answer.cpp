/*
 * Runs the bytes of one HTTP response through a Beast parser and settles on a single verdict.
 * feed() takes bytes as they come, in pieces of whatever size, and close() decides what the end of
 * the connection means; both leave a settled state as it is. The status, body and location are
 * read out of the parser only when the state is Whole, and are 0 or empty before that.
 */
#include "players/http_answer.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

namespace http = boost::beast::http;

struct HttpAnswerReader::Parser {
    http::response_parser<http::string_body> p;
};

HttpAnswerReader::HttpAnswerReader(std::uint64_t maxBodyBytes)
    : parser_(std::make_unique<Parser>()), maxBody_(maxBodyBytes) {
    parser_->p.header_limit(MaxHeadBytes);
    parser_->p.body_limit(maxBodyBytes);
    // The head on its own first: only then does the parser hold an announced length against
    // the limit before it begins the body (and reserves room for it).
    parser_->p.eager(false);
}

HttpAnswerReader::~HttpAnswerReader() = default;

HttpAnswerReader::State HttpAnswerReader::feed(std::string_view bytes) {
    if (state_ != State::Reading) return state_;
    auto& p = parser_->p;
    // Bytes the parser left over from an earlier call go first, so an element split between two
    // reads is seen in one piece.
    unparsed_.append(bytes);
    while (!unparsed_.empty() && !p.is_done()) {
        boost::beast::error_code error;
        const std::size_t used =
            p.put(boost::asio::buffer(unparsed_.data(), unparsed_.size()), error);
        unparsed_.erase(0, used);
        // This is no failure: the unfinished element stays in unparsed_ until the next feed().
        if (error == http::error::need_more) break;
        if (error) return state_ = State::Broken;
        if (p.is_header_done()) {
            // Three digits are all the parser asks for; "002" or "999" is no status.
            const unsigned status = p.get().result_int();
            if (status < 100 || status > 599) return state_ = State::Broken;
            p.eager(true);
        }
        // Measured on what is stored, so it also holds for a body that came without an announced
        // length.
        if (p.get().body().size() > maxBody_) return state_ = State::Broken;
    }
    // Checked before the unparsed limit, so extra bytes behind a whole answer do not break it.
    if (p.is_done()) return state_ = State::Whole;
    if (unparsed_.size() > MaxUnparsedBytes) return state_ = State::Broken;
    return state_;
}

HttpAnswerReader::State HttpAnswerReader::close() {
    if (state_ != State::Reading) return state_;
    auto& p = parser_->p;
    // A connection that ends without a full head, even with no byte received, gives no answer.
    if (!p.is_header_done()) return state_ = State::Broken;
    boost::beast::error_code error;
    p.put_eof(error);
    return state_ = !error && p.is_done() ? State::Whole : State::Broken;
}

int HttpAnswerReader::status() const {
    return state_ == State::Whole ? static_cast<int>(parser_->p.get().result_int()) : 0;
}

const std::string& HttpAnswerReader::body() const {
    static const std::string none;
    return state_ == State::Whole ? parser_->p.get().body() : none;
}

std::string HttpAnswerReader::location() const {
    if (state_ != State::Whole) return {};
    const auto& message = parser_->p.get();
    const auto found = message.find(http::field::location);
    return found == message.end() ? std::string() : std::string(found->value());
}

std::size_t HttpAnswerReader::heldBytes() const {
    return unparsed_.size() + parser_->p.get().body().size();
}
