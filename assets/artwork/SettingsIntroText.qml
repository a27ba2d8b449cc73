import QtQuick
import VayloDiary

IntroTextBase {
    text: "Here you can change two things about your diary: whether you record your energy domains, "
        + "and your estimated baseline. Press Save to keep your changes."
}
