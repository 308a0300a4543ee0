/*
 * Runs HTTP exchanges over one shared libcurl multi handle, driven by polling. Sending checks the
 * headers and queues an exchange, which gets a transfer only if its request may go out. Each poll
 * moves bytes, notes the results that libcurl reports, takes the ended exchanges out of the list
 * and settles their tasks. A refused request takes the same path, so its task is settled by a poll
 * too, not inside the call that sent it.
 */
#include "engine/platform/web.h"

#include <chrono>

#include "engine/platform/network.h"
#include "engine/platform/web_transfer.h"

namespace engine {
namespace {

/// How much of a frame a fast download may take.
constexpr std::chrono::milliseconds kPollBudget{2};

void RefuseBrokenHeaders(const WebHeaders& headers) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL in the searched set, where a plain literal would end at it. A
    // colon or blank is refused only in names: the value "a: b" passes, the name "a: b" does not.
    for (const auto& [name, value] : headers) {
        if (name.empty() || name.find_first_of(": \r\n\0"sv) != name.npos ||
            value.find_first_of("\r\n\0"sv) != value.npos) {
            throw ArgumentError("A request header holds a character that cannot be sent");
        }
    }
}

bool WouldExposeCredentials(const WebRequest& request, const WebAddress& address) {
    // The map ignores letter case, so an "authorization" header counts as well.
    const bool hasCredentials = request.credentials || request.headers.contains("Authorization");
    return hasCredentials && !address.isSecure && !address.IsLoopback();
}

}  // namespace

struct Web::Library {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

struct Web::Exchange {
    bool HasEnded() const {
        return !transfer || result || token.stop_requested() ||
               (deadline && Time::HasReached(*deadline, TimeBase::Real));
    }

    /// Lets go of the connection and of a partial file before anyone hears of the outcome.
    std::optional<WebResponse> TakeResponse() {
        // `ended` dies on return, before `TrySetResult` runs. Cancellation is checked first and so
        // wins over an answer that has already arrived. Without a transfer there is no result
        // either, so a null `ended` is not used.
        const std::unique_ptr<WebTransfer> ended = std::move(transfer);
        ThrowIfCanceled(token);
        return result ? ended->Finish(*result) : std::nullopt;
    }

    void Complete() {
        try {
            source.TrySetResult(TakeResponse());
        } catch (const Error&) {
            source.TrySetException(std::current_exception());
        }
    }

    TaskSource<std::optional<WebResponse>> source;
    Network::Ticket ticket = Network::BeginRequest();
    CancellationToken token;
    std::optional<double> deadline;
    /// Null for a request that may not go out.
    std::unique_ptr<WebTransfer> transfer;
    std::optional<CURLcode> result;
};

Web::Web() = default;
// Members are destroyed in reverse order, so the transfers in `_exchanges` leave the multi handle
// before `_library` cleans it up.
Web::~Web() = default;

Task<std::optional<WebResponse>> Web::Send(const WebRequest& request, const CancellationToken& token) {
    RefuseBrokenHeaders(request.headers);
    return Current().Begin(request, token);
}

Task<std::optional<WebResponse>> Web::Begin(const WebRequest& request, const CancellationToken& token) {
    Exchange exchange{.token = token};
    if (request.timeoutSeconds) {
        exchange.deadline = Time::StartOfWait(TimeBase::Real) + *request.timeoutSeconds;
    }

    const std::optional<WebAddress> address = WebAddress::Parse(request.url);
    // Any refusal leaves `transfer` null, which `HasEnded` takes as ended.
    if (address && address->MayBeReached() && !WouldExposeCredentials(request, *address) && !token.stop_requested()) {
        if (!_library) {
            _library = std::make_unique<Library>();
        }
        exchange.transfer = std::make_unique<WebTransfer>(_library->multi.get(), request, *address);
    }
    return _exchanges.emplace_back(std::move(exchange)).source.GetTask();
}

void Web::Poll() {
    if (_library && !_exchanges.empty()) {
        MoveBytes();
    }

    // Set apart first, because whoever is told of an outcome may send again.
    std::list<Exchange> ended;
    for (auto next = _exchanges.begin(); next != _exchanges.end();) {
        // Stepping on before the splice matters: the node moves to the other list, and an iterator
        // still on it would go on there.
        if (const auto exchange = next++; exchange->HasEnded()) {
            ended.splice(ended.end(), _exchanges, exchange);
        }
    }
    for (Exchange& exchange : ended) {
        exchange.Complete();
    }
}

void Web::MoveBytes() {
    CURLM* const multi = _library->multi.get();
    const auto stopAt = std::chrono::steady_clock::now() + kPollBudget;
    int remaining = 0;
    std::size_t bytesBefore = 0;
    // One round always runs. More follow only while body bytes keep arriving and the budget lasts,
    // so idle connections cost a single round.
    do {
        bytesBefore = BodyBytesInFlight();
        curl_multi_perform(multi, &remaining);
    } while (BodyBytesInFlight() > bytesBefore && std::chrono::steady_clock::now() < stopAt);

    // Only the result code is copied here, because libcurl's message does not outlive the removal
    // of its handle.
    while (const CURLMsg* const done = curl_multi_info_read(multi, &remaining)) {
        for (Exchange& exchange : _exchanges) {
            if (exchange.transfer && exchange.transfer->Handle() == done->easy_handle) {
                exchange.result = done->data.result;
            }
        }
    }
}

std::size_t Web::BodyBytesInFlight() const {
    std::size_t bytes = 0;
    for (const Exchange& exchange : _exchanges) {
        bytes += exchange.transfer ? exchange.transfer->BodyBytes() : 0;
    }
    return bytes;
}

}  // namespace engine
