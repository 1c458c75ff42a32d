#include "content/commandline.h"

#include "content/identity.h"

namespace content {

std::string versionText() {
    std::string text;
    // Each literal is wrapped in string_view so the braced list has one element type, which the
    // range-for needs to deduce it as an initializer list; the pieces are appended in the listed
    // order.
    for (std::string_view line :
         {identity::name, std::string_view(" "), identity::version, std::string_view("\n"),
          identity::copyright, std::string_view("\n"), identity::licenseLine,
          std::string_view("\nThis is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n")})
        text += line;
    return text;
}

} // namespace content
