// A print job of a project, run by the shell for every window and for the
// document: the settings dialog of the application's print kind, the
// printer, the printing status window and the document's page routine of
// that kind.
#pragma once

#include "platform/afxtypes.h"

class CDC;
class CTavrinProjectDoc;

// Runs the print-settings dialog of the application's print kind, copies its
// settings into the document and prints; FALSE when cancelled or when the
// kind has no print list.
BOOL PrintWithSettings(CTavrinProjectDoc* pDoc);
// The print loop: the printer, the printing dialog, the document's page
// routine of the print kind; the main window is disabled meanwhile.
void PrintJob(CTavrinProjectDoc* pDoc);
// The document's page routine of the application's print kind; each ends the job.
void PrintPages(CTavrinProjectDoc* pDoc, CDC* pDC);
