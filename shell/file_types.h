// The document types the program declares: rich text, used by the help documents.
#pragma once
#include <string>
#include <vector>

namespace FileTypes1 {

struct FileType {
    std::string Name, Extensions, UTI, UTIConformsTo, MacType, MacCreator, MIMEType;
    bool imported = false;  // used by the program, not owned by it
};

// The rich-text type, once built.
const FileType& Rtf();
// Every declared type (the rich-text type alone once built).
const std::vector<FileType>& All();
// Builds the types; part of start-up. A second call changes nothing.
void Initialize();

}  // namespace FileTypes1
