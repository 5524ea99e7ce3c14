// HTTP through libcurl. Each request waits on a thread of its own; its answer is handed over on the game's.
#pragma once

#include "engine/Services.h"

#include <memory>
#include <vector>

namespace hg {

class CurlHttp : public Http {
public:
    static constexpr std::size_t kLargestAnswer = 1 << 20;

    explicit CurlHttp(double timeoutSeconds = 10);
    // Gives up the requests that are still under way.
    ~CurlHttp() override;

    void Post(const std::string& url, const std::string& body, std::function<void(HttpAnswer)> done) override;
    void Deliver() override;
    // Blocks until every answer is ready to be delivered.
    void WaitForAnswers();

private:
    struct Request;
    std::vector<std::unique_ptr<Request>> m_Requests;
    double m_TimeoutSeconds;
};

} // namespace hg
