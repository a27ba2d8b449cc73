import QtQuick
import VayloDiary

// The title block of the reports screen.
ReportTitleBase {
    explanationName: "reportsAdditional"
}
