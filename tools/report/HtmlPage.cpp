/*
 * Builds one self-contained HTML page as a string. Raw, Text and Tag append to the body and return
 * the page so that calls can be chained, and Finish wraps what has gathered in a head with the
 * title, the styles and a content policy. Text is escaped as it is appended, whereas markup goes
 * in as given.
 */
#include "HtmlPage.h"

#include "platform/data/Xml.h"

namespace report {

namespace {

// A page that reads on a phone and a desktop: tables scroll sideways inside their box instead of
// widening the page, and charts scale to the width they have.
constexpr std::string_view kStyle = R"(
:root { color-scheme: light; --ink: #1d2430; --muted: #5b6675; --line: #d8dee6; --accent: #1f5fa8;
        --miss: #b3471d; --found: #2f7d4a; }
* { box-sizing: border-box; }
body { margin: 0; font: 16px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, sans-serif; color: var(--ink);
       background: #f6f8fa; }
main { max-width: 1100px; margin: 0 auto; padding: 16px; }
h1 { font-size: 1.6rem; margin: 8px 0 4px; }
h2 { font-size: 1.2rem; margin: 28px 0 8px; }
p.meta { color: var(--muted); margin: 0 0 12px; }
.banner { border: 2px solid var(--miss); background: #fff1ec; padding: 10px 12px; border-radius: 6px; }
.scroll { overflow-x: auto; background: #fff; border: 1px solid var(--line); border-radius: 6px; }
table { border-collapse: collapse; width: 100%; min-width: 560px; }
th, td { text-align: left; padding: 8px 10px; border-bottom: 1px solid var(--line); vertical-align: top; }
th { background: #eef2f6; font-weight: 600; white-space: nowrap; }
td.number, th.number { text-align: right; white-space: nowrap; }
tr:last-child td { border-bottom: none; }
a { color: var(--accent); }
.cards { display: grid; grid-template-columns: repeat(auto-fit, minmax(150px, 1fr)); gap: 10px; }
.card { background: #fff; border: 1px solid var(--line); border-radius: 6px; padding: 10px 12px; }
.card b { display: block; font-size: 1.4rem; }
.charts { display: grid; grid-template-columns: repeat(auto-fit, minmax(300px, 1fr)); gap: 12px; }
figure { margin: 0; background: #fff; border: 1px solid var(--line); border-radius: 6px; padding: 10px; }
figcaption { font-weight: 600; margin-bottom: 6px; }
svg { width: 100%; height: auto; display: block; max-height: 320px; }
svg text { font: 14px system-ui, sans-serif; fill: var(--ink); }
svg .axis { stroke: var(--line); }
svg .line { stroke: var(--accent); fill: none; stroke-width: 2.5; }
svg .dot { fill: var(--accent); }
svg .bar { fill: var(--miss); }
svg .track { fill: #eef2f6; }
.rate { display: inline-block; width: 60px; height: 10px; background: #eef2f6; margin-right: 6px; vertical-align: middle; }
.rate i { display: block; height: 100%; background: var(--miss); }
@media (max-width: 600px) { main { padding: 10px; } h1 { font-size: 1.3rem; } th, td { padding: 6px 8px; } }
)";

}  // namespace

HtmlPage::HtmlPage(std::string_view title) : title_(title) {}

// Nothing is escaped or checked here, so the caller must escape any data inside the markup and
// close the tags it opens.
HtmlPage& HtmlPage::Raw(std::string_view markup) {
    body_ += markup;
    return *this;
}

HtmlPage& HtmlPage::Text(std::string_view text) {
    body_ += Escaped(text);
    return *this;
}

// Only the text is escaped; the tag and attributes are copied as they are, so data in an attribute
// value needs escaping beforehand. The text a<b in a td becomes <td>a&lt;b</td>. A closing tag is
// always written, which rules out void elements such as br.
HtmlPage& HtmlPage::Tag(std::string_view tag, std::string_view text, std::string_view attributes) {
    body_ += '<';
    body_ += tag;
    if (!attributes.empty()) {
        body_ += ' ';
        body_ += attributes;
    }
    body_ += '>';
    body_ += Escaped(text);
    body_ += "</";
    body_ += tag;
    body_ += '>';
    return *this;
}

// The object is left unchanged, so a later call gives a page with whatever was appended in
// between.
std::string HtmlPage::Finish() const {
    // The policy blocks scripts and outside resources. Inline styles stay allowed because the
    // style sheet and any style attributes need them, and images load only from data: URLs.
    // Content of another kind needs a matching change here.
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
        "style-src 'unsafe-inline'; img-src data:\">\n<title>";
    page += Escaped(title_);
    page += "</title>\n<style>";
    page += kStyle;
    page += "</style>\n</head>\n<body>\n<main>\n";
    // The body is not escaped here, as that would turn its tags into visible text and escape the
    // data a second time.
    page += body_;
    page += "\n</main>\n</body>\n</html>\n";
    return page;
}

// Text, Tag and Finish share this one escaping step, so a change to it reaches body and title
// alike.
std::string HtmlPage::Escaped(std::string_view text) {
    return platform::XmlEscaped(text);
}

}  // namespace report
