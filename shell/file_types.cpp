// The rich-text document type, built at start-up as data; nothing else reads it.
#include "shell/file_types.h"

namespace FileTypes1 {

namespace {
FileType rtf;
std::vector<FileType> all;
}  // namespace

const FileType& Rtf() { return rtf; }
const std::vector<FileType>& All() { return all; }

void Initialize() {
    if (!all.empty()) return;
    rtf.Name = "application/rtf";
    rtf.Extensions = ".rtf";
    rtf.UTI = "public.rtf";
    rtf.UTIConformsTo = "public.text";
    rtf.MacType = "TEXT";
    rtf.MacCreator = "MSWD";
    rtf.MIMEType = "";
    rtf.imported = true;
    all.push_back(rtf);
}

}  // namespace FileTypes1
