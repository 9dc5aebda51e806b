#pragma once

#include <string>
#include <string_view>

namespace report {

// One HTML page of the report, built as text: everything from the store goes through Text, which
// escapes it, so that no name or rule can add markup or script. The page carries its own style and
// needs nothing from a server or the network.
class HtmlPage {
  public:
    explicit HtmlPage(std::string_view title);

    // Markup written by the report itself.
    HtmlPage& Raw(std::string_view markup);
    // Any text, escaped.
    HtmlPage& Text(std::string_view text);
    // An element with text content: Tag("td", name) is <td>name</td>.
    HtmlPage& Tag(std::string_view tag, std::string_view text, std::string_view attributes = {});
    // The whole document.
    std::string Finish() const;

    static std::string Escaped(std::string_view text);

  private:
    std::string title_;
    std::string body_;
};

}  // namespace report
