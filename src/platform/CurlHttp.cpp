/*
 * Runs each POST on a thread of its own and hands the answers to callbacks on whichever thread
 * calls Deliver. Post starts Exchange and keeps a Request for it; Deliver polls these and takes
 * out the finished ones. The cancelled flag is the one thing in a Request that both threads touch
 * directly, while the answer crosses over through the future.
 */
#include "platform/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <future>

namespace hg {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

size_t Receive(char* bytes, size_t /*itemSize*/, size_t count, std::string* body)
{
    // Taking fewer bytes than were offered makes curl abort the transfer, so an answer that is too
    // large counts as failed.
    if (body->size() + count > CurlHttp::kLargestAnswer)
        return 0;
    body->append(bytes, count);
    return count;
}

int CheckCancelled(const std::atomic<bool>* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return *cancelled;
}

HttpAnswer Exchange(const std::string& url, const std::string& body, double timeout, const std::atomic<bool>* cancelled)
{
    const Owned<CURL, curl_easy_cleanup> curl(curl_easy_init());
    std::string received;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // curl does not copy these bytes, so the body must live until the transfer ends. The size is
    // given because the body may hold zero bytes.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, long(body.size()));
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, long(timeout * 1000));
    // Without this, curl may use signals for its timeouts, which does not suit a program with
    // several threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, CheckCancelled);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, cancelled);
    // curl calls CheckCancelled only while progress reports are on.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    // Timeouts, cancelling and lost connections all give an empty answer. A status such as 404 is
    // no failure here and is passed on.
    if (curl_easy_perform(curl.get()) != CURLE_OK)
        return {};
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return {int(status), std::move(received)};
}

} // namespace

struct CurlHttp::Request {
    std::function<void(HttpAnswer)> done;
    std::atomic<bool> cancelled = false;
    // Last, so that its thread has ended before the rest goes.
    std::future<HttpAnswer> answer;

    bool IsAnswered() const { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

CurlHttp::CurlHttp(double timeoutSeconds) : m_TimeoutSeconds(timeoutSeconds)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttp::~CurlHttp()
{
    // All are flagged before the first is destroyed, so they stop side by side. Clearing then
    // waits for each thread, which must be over before curl is cleaned up; no callback runs.
    for (const auto& request : m_Requests)
        request->cancelled = true;
    m_Requests.clear();
    curl_global_cleanup();
}

void CurlHttp::Post(const std::string& url, const std::string& body, std::function<void(HttpAnswer)> done)
{
    // The request is on the heap because its thread holds the flag's address, which must stay put
    // when the vector grows.
    Request& request = *m_Requests.emplace_back(std::make_unique<Request>());
    request.done = std::move(done);
    // The async policy is needed: a deferred call would never be ready, and IsAnswered would stay
    // false.
    request.answer = std::async(std::launch::async, Exchange, url, body, m_TimeoutSeconds, &request.cancelled);
}

void CurlHttp::Deliver()
{
    // Set aside first, because a callback may post again.
    std::vector<std::unique_ptr<Request>> answered;
    for (auto& request : m_Requests)
        if (request->IsAnswered())
            answered.push_back(std::move(request));
    // Moving a request out left a null in its place.
    std::erase(m_Requests, nullptr);
    for (const auto& request : answered)
        request->done(request->answer.get());
}

void CurlHttp::WaitForAnswers()
{
    // Only waits; the callbacks still need a call of Deliver.
    for (const auto& request : m_Requests)
        request->answer.wait();
}

} // namespace hg
