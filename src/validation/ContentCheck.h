#pragma once

struct ValidationContext;

// One family of expectations on the content; each reports what it finds to the context's problems.
class ContentCheck {
  public:
    virtual ~ContentCheck() = default;
    virtual void Run(ValidationContext& context) const = 0;
};
