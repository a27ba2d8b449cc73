import QtQuick
import VayloDiary

// The title block of an archived diary's reports; its explanation field is paraText.
ReportTitleBase {
    explanationName: "paraText"
}
