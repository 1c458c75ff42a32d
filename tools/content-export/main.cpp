// content-export: writes every built-in text table to standard output as one
// JSON document.
#include "tools/content-export/contentexport.h"

#include <cstdio>

int main() {
    const QByteArray json = contentexport::contentDocument().toJson(QJsonDocument::Indented);
    if (std::fwrite(json.constData(), 1, size_t(json.size()), stdout) != size_t(json.size()))
        return 1;
    return std::fflush(stdout) == 0 ? 0 : 1;
}
