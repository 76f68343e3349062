#pragma once
// One HTTP answer read as its bytes arrive, within limits, on Boost.Beast's response parser.
// Needs neither Qt nor a socket, so the online list's transport and a fuzz target share it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class HttpAnswerReader {
  public:
    // The head may be this long; more is no answer of the score server.
    static constexpr std::uint32_t MaxHeadBytes = 16 * 1024;
    // Bytes received but not yet taken by the parser: a chunk's size line or a trailer that
    // never ends would otherwise pile up here.
    static constexpr std::size_t MaxUnparsedBytes = 32 * 1024;

    // `maxBodyBytes`: the body's limit; an announced length over it breaks the answer as soon
    // as the head is read.
    explicit HttpAnswerReader(std::uint64_t maxBodyBytes);
    ~HttpAnswerReader();
    HttpAnswerReader(const HttpAnswerReader&) = delete;
    HttpAnswerReader& operator=(const HttpAnswerReader&) = delete;

    enum class State {
        Reading, // more is needed
        Whole,   // a whole, well-framed answer
        Broken,  // not HTTP (a status outside 100 … 599), badly framed (two lengths, a length
                 // beside chunks), over a limit
    };
    // The next bytes from the connection. Once the answer is whole or broken, further bytes
    // change nothing.
    State feed(std::string_view bytes);
    // The connection ended: that ends an answer without a length, and breaks any other one
    // that has not arrived whole.
    State close();
    State state() const { return state_; }

    // Of a whole answer.
    int status() const;
    const std::string& body() const;
    std::string location() const; // the Location header, empty when there is none
    // What is held now, unparsed bytes and body together: never much over the limits.
    std::size_t heldBytes() const;

  private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
    std::string unparsed_;
    std::uint64_t maxBody_;
    State state_ = State::Reading;
};
