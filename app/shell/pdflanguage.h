// The language of a PDF file, which Qt's PDF writer leaves unset.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Adds the language (such as "ja") to the document catalog of the PDF file
// by an incremental update at its end. FALSE when the file could not be read
// or the update not written; a file whose catalog has a language already, or
// whose structure is not a plain cross-reference table, stays as it is.
bool AddPdfLanguage(const QString& strPath, const QByteArray& lang);
// The update that gives the catalog of the PDF file's bytes the language;
// none when the file does not end with a plain cross-reference table, its
// trailer and "startxref" (the table giving the place of the catalog the
// trailer names), or when the catalog names a language.
std::optional<QByteArray> PdfLanguageUpdate(const QByteArray& pdf, const QByteArray& lang);
